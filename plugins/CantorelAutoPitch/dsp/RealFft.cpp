#include "RealFft.h"

void RealFft::init (size_t newSize)
{
    jassert (juce::isPowerOfTwo (newSize) && newSize >= 2);

    if (newSize == size && fft != nullptr)
        return;

    size = newSize;
    fft = std::make_unique<juce::dsp::FFT> (juce::roundToInt (std::log2 ((double) newSize)));
    work.assign (2 * newSize, 0.0f);
}

void RealFft::forward (const float* input, float* re, float* im) noexcept
{
    std::copy (input, input + size, work.begin());
    std::fill (work.begin() + (std::ptrdiff_t) size, work.end(), 0.0f);
    fft->performRealOnlyForwardTransform (work.data(), true);

    for (size_t k = 0; k <= size / 2; ++k)
    {
        re[k] = work[2 * k];
        im[k] = work[2 * k + 1];
    }
}

void RealFft::inverse (float* output, const float* re, const float* im) noexcept
{
    for (size_t k = 0; k <= size / 2; ++k)
    {
        work[2 * k] = re[k];
        work[2 * k + 1] = im[k];
    }

    // JUCE's real inverse fills the upper half from the conjugates and already scales by 1/N.
    fft->performRealOnlyInverseTransform (work.data());
    std::copy (work.begin(), work.begin() + (std::ptrdiff_t) size, output);
}
