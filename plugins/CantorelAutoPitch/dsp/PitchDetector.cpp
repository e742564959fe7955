#include "PitchDetector.h"

PitchDetector::PitchDetector (size_t analysisSizeToUse)
    : analysisSize (analysisSizeToUse),
      fftSize (2 * analysisSizeToUse),
      autocorrelation (fftSize, 0.0f),
      peaks (fftSize)
{
    fft.init (fftSize);
}

float PitchDetector::getPitch (const float* samples) noexcept
{
    // With the block zero-padded to twice its length the circular correlation equals the linear one
    // for every lag below the block length.
    fft.autocorrelate (samples, analysisSize, autocorrelation.data());

    const float period = peaks.findPeriod (autocorrelation.data(), autocorrelation.size(), analysisSize);

    if (period <= 0.0f)
        return -1.0f;

    const float frequency = sampleRate / period;
    return frequency > lowestPitch ? frequency : -1.0f;
}
