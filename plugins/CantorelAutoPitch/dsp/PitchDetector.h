#pragma once

#include "AutocorrelationPeaks.h"
#include "RealFft.h"

#include <cstddef>
#include <vector>

// Estimates the fundamental frequency of one block of mono samples from the block's linear
// autocorrelation (computed through a real FFT of twice the block length) and the McLeod-style peak
// picking of AutocorrelationPeaks. Everything is sized by the constructor; getPitch never allocates.
class PitchDetector
{
public:
    explicit PitchDetector (size_t analysisSizeToUse = 1024);

    void setSampleRate (float newSampleRate) noexcept { sampleRate = newSampleRate; }
    float getSampleRate() const noexcept { return sampleRate; }
    size_t getAnalysisSize() const noexcept { return analysisSize; }

    // Reads getAnalysisSize() samples; returns the pitch in Hz (always above 80), or -1 for none.
    float getPitch (const float* samples) noexcept;

    // The N values of the last autocorrelation (lag k at index k, mirrored above N/2).
    const std::vector<float>& getAutocorrelation() const noexcept { return autocorrelation; }

    static constexpr float lowestPitch = 80.0f;

private:
    size_t analysisSize;
    size_t fftSize;
    RealFft fft;
    std::vector<float> autocorrelation;
    AutocorrelationPeaks peaks;
    float sampleRate = 11025.0f;
};
