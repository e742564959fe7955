#pragma once

#include <fftw3.h>

#include <cstddef>

// Real-input FFT of a power-of-two length N: N real samples to N/2 + 1 complex bins and back.
// The forward transform is unscaled, the inverse carries the 1/N factor, so inverse(forward(x)) == x.
// Runs on FFTW; init() is the only call that plans or allocates, and only when the length changes,
// so it belongs to construction or prepare, never to the audio thread.
class RealFft
{
public:
    RealFft() = default;
    ~RealFft();

    RealFft (const RealFft&) = delete;
    RealFft& operator= (const RealFft&) = delete;

    void init (size_t newSize);
    size_t getSize() const noexcept { return size; }

    // input: N samples; re, im: N/2 + 1 values each.
    void forward (const float* input, float* re, float* im) noexcept;
    // re, im: N/2 + 1 values each; output: N samples.
    void inverse (float* output, const float* re, const float* im) noexcept;

    // inverse (|forward (x)|^2) in one pass over the transform's own storage, for x = the count input
    // samples followed by zeros: the circular autocorrelation of x. output: N samples.
    void autocorrelate (const float* input, size_t count, float* output) noexcept;

private:
    void release() noexcept;
    void readScaled (float* output) const noexcept; // the inverse's result times 1/N

    fftwf_plan forwardPlan = nullptr;
    fftwf_plan inversePlan = nullptr;
    float* samples = nullptr; // N floats, aligned for FFTW
    float* bins = nullptr;    // N/2 + 1 interleaved complex values, aligned for FFTW
    size_t size = 0;
};
