#pragma once

#include <juce_dsp/juce_dsp.h>

#include <memory>
#include <vector>

// Real-input FFT of a power-of-two length N: N real samples to N/2 + 1 complex bins and back.
// The forward transform is unscaled, the inverse carries the 1/N factor, so inverse(forward(x)) == x.
// init() is the only call that allocates, and only when the length changes.
class RealFft
{
public:
    void init (size_t newSize);
    size_t getSize() const noexcept { return size; }

    // input: N samples; re, im: N/2 + 1 values each.
    void forward (const float* input, float* re, float* im) noexcept;
    // re, im: N/2 + 1 values each; output: N samples.
    void inverse (float* output, const float* re, const float* im) noexcept;

private:
    std::unique_ptr<juce::dsp::FFT> fft;
    std::vector<float> work; // 2N floats: JUCE's interleaved complex layout
    size_t size = 0;
};
