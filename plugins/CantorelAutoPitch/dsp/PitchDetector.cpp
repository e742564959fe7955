#include "PitchDetector.h"

#include <algorithm>

PitchDetector::PitchDetector (size_t analysisSizeToUse)
    : analysisSize (analysisSizeToUse),
      fftSize (2 * analysisSizeToUse),
      frame (fftSize, 0.0f),
      spectrumReal (fftSize / 2 + 1, 0.0f),
      spectrumImag (fftSize / 2 + 1, 0.0f),
      zeroImag (fftSize / 2 + 1, 0.0f),
      autocorrelation (fftSize, 0.0f),
      peaks (fftSize)
{
    fft.init (fftSize);
}

float PitchDetector::getPitch (const float* samples) noexcept
{
    // With the block zero-padded to twice its length the circular correlation equals the linear one
    // for every lag below the block length. The padding stays zero from construction on.
    std::copy (samples, samples + analysisSize, frame.begin());

    fft.forward (frame.data(), spectrumReal.data(), spectrumImag.data());

    for (size_t k = 0; k < spectrumReal.size(); ++k)
        spectrumReal[k] = spectrumReal[k] * spectrumReal[k] + spectrumImag[k] * spectrumImag[k];

    fft.inverse (autocorrelation.data(), spectrumReal.data(), zeroImag.data());

    const float period = peaks.findPeriod (autocorrelation.data(), autocorrelation.size());

    if (period <= 0.0f)
        return -1.0f;

    const float frequency = sampleRate / period;
    return frequency > lowestPitch ? frequency : -1.0f;
}
