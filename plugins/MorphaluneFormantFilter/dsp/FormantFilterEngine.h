#pragma once

#include "frame/dsp/ParallelBiquads.h"
#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>
#include <array>

/** Three band-passes at the formants of a vowel mix. The formant frequencies are the mean of the
    A, EE and U tables weighted by their amounts (A's when the amounts add up to almost nothing);
    the band-passes' sum, at 0, -15 and -9 dB, is soft-clipped, raised by up to 30 dB with the
    strongest vowel amount and added to the input, and the sum is lowered by up to 15 dB.

    The vowel amounts and the width glide over 20 ms, one step per sample frame, and so do the
    formant frequencies, towards the mean of where the amounts are heading: the mean itself leaps
    where the amounts leave almost nothing (from A's table to the vowel that comes in). While they
    move, the gains follow every frame and the filters are designed anew every 16 frames, on a grid
    that starts with the ramps and runs on across blocks; once they rest, the filters keep their
    coefficients until a value changes. */
class FormantFilterEngine
{
public:
    using Formants = std::array<float, 3>;

    static constexpr Formants vowelA { 660.0f, 1700.0f, 2400.0f };
    static constexpr Formants vowelEE { 270.0f, 2300.0f, 3000.0f };
    static constexpr Formants vowelU { 300.0f, 870.0f, 2250.0f };
    static constexpr Formants formantGainsDb { 0.0f, -15.0f, -9.0f };
    static constexpr double rampSeconds = 0.02;
    static constexpr int designInterval = 16;

    FormantFilterEngine() noexcept;

    /** Clears the filters, ends any ramp at the latest values and designs the filters for the rate
        (a rate that is not positive and finite keeps the previous one, 44.1 kHz at first). */
    void prepare (double sampleRate);

    /** Designs the formant frequencies, gains and coefficients for the values the smoothers hold
        now; the coefficients go into the filters' own storage, their states are kept. */
    void updateFilters();

    /** Filters the first `numChannels` channels in place. The targets are handed to the smoothers
        at the start; each smoother then advances once per sample frame. */
    void process (juce::AudioBuffer<float>& buffer, int numChannels);

    const Formants& getFormantFrequencies() const noexcept { return formantFrequencies; }
    float getFormantGain() const noexcept { return formantGain; }
    float getSumGain() const noexcept { return sumGain; }

    // Parameter values, their targets written by the parameter update on any thread.
    mg::SmoothedTarget width { 5.0f };     // Q of every band-pass
    mg::SmoothedTarget aAmount { 0.0f };   // per cent
    mg::SmoothedTarget eeAmount { 0.0f };
    mg::SmoothedTarget uAmount { 0.0f };

private:
    /** Formants 1 to 3 in lanes 0 to 2. */
    using BandPasses = mg::ParallelBiquads<3>;
    using Design = std::array<float, 7>;  // width, the three amounts and the three frequencies

    /** The vowel tables' mean weighted by the amounts (0 to 1), A's when they add up to almost nothing. */
    static Formants tableFrequencies (float a, float e, float u) noexcept;

    Design currentDesign() const noexcept;
    bool isRamping() const noexcept;
    void design (const Design& values);
    void setGains (float strongestAmount) noexcept;
    float formantSum (size_t parity, float x) noexcept;
    void processChunk (float* const* channels, int numChannels, int start, int length) noexcept;
    void shapeChunk (float* samples, size_t parity, int length) const noexcept;

    float sampleRate = 44100.0f;
    Formants formantFrequencies = vowelA;
    std::array<mg::SmoothedTarget, 3> formantHz;  // targets set on the audio thread, from the amounts
    float formantGain = 1.0f, sumGain = 1.0f;
    Design designed {};
    int framesToDesign = 0;  // frames left until the next grid point; 0 at rest
    BandPasses::Lanes formantLevels;
    std::array<BandPasses, 2> bandPasses; // even channels, odd channels

    // Work space of one chunk: the band-passes' sum per channel parity, the gains per frame.
    static constexpr int chunkLength = 64;
    std::array<std::array<float, chunkLength>, 2> formantSums {};
    std::array<float, chunkLength> formantGains {}, sumGains {};
};
