/*
 * Wraps a pair of FFTW plans that are tied to two buffers owned by the object: one for real
 * samples, one for interleaved bins. Each transform copies its input into a buffer, executes a
 * plan and copies the result out. init() must come first, and one object cannot run two transforms
 * at once because they share the buffers.
 */
#include "RealFft.h"

#include <algorithm>
#include <cassert>
#include <mutex>

namespace
{
// FFTW's planner keeps global state: plans are made and destroyed one at a time.
std::mutex& plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// A power of two has a single set bit, which n - 1 clears: 8 & 7 is 0, while 6 & 5 is 4.
bool isPowerOfTwo (size_t n) noexcept { return n != 0 && (n & (n - 1)) == 0; }
} // namespace

RealFft::~RealFft()
{
    release();
}

void RealFft::release() noexcept
{
    // The mutex is not recursive, so init() has to call this before taking the lock itself.
    const std::lock_guard<std::mutex> lock (plannerMutex());

    if (forwardPlan != nullptr)
        fftwf_destroy_plan (forwardPlan);

    if (inversePlan != nullptr)
        fftwf_destroy_plan (inversePlan);

    forwardPlan = nullptr;
    inversePlan = nullptr;

    fftwf_free (samples);
    fftwf_free (bins);
    samples = nullptr;
    bins = nullptr;
    // Together with the null plans, this makes the next init() build afresh.
    size = 0;
}

void RealFft::init (size_t newSize)
{
    assert (isPowerOfTwo (newSize) && newSize >= 2);

    if (newSize == size && forwardPlan != nullptr)
        return;

    release();

    const std::lock_guard<std::mutex> lock (plannerMutex());
    size = newSize;
    samples = fftwf_alloc_real (newSize);
    bins = fftwf_alloc_real (2 * (newSize / 2 + 1));
    auto* complexBins = reinterpret_cast<fftwf_complex*> (bins);

    // ESTIMATE keeps the plan (and so the rounding) the same from run to run.
    forwardPlan = fftwf_plan_dft_r2c_1d ((int) newSize, samples, complexBins, FFTW_ESTIMATE);
    inversePlan = fftwf_plan_dft_c2r_1d ((int) newSize, complexBins, samples, FFTW_ESTIMATE);
    // The allocation leaves its contents undefined, and planning may write to them, so clearing
    // comes last.
    std::fill (samples, samples + newSize, 0.0f);
    std::fill (bins, bins + 2 * (newSize / 2 + 1), 0.0f);
}

void RealFft::forward (const float* input, float* re, float* im) noexcept
{
    std::copy (input, input + size, samples);
    fftwf_execute (forwardPlan);

    const float* __restrict source = bins;
    float* __restrict real = re;
    float* __restrict imag = im;

    for (size_t k = 0; k <= size / 2; ++k)
    {
        real[k] = source[2 * k];
        imag[k] = source[2 * k + 1];
    }
}

void RealFft::inverse (float* output, const float* re, const float* im) noexcept
{
    float* __restrict target = bins;
    const float* __restrict real = re;
    const float* __restrict imag = im;

    for (size_t k = 0; k <= size / 2; ++k)
    {
        target[2 * k] = real[k];
        target[2 * k + 1] = imag[k];
    }

    // The inverse plan overwrites its input; bins is scratch.
    fftwf_execute (inversePlan);
    readScaled (output);
}

void RealFft::autocorrelate (const float* input, size_t count, float* output) noexcept
{
    assert (count <= size);
    std::copy (input, input + count, samples);
    std::fill (samples + count, samples + size, 0.0f);
    fftwf_execute (forwardPlan);

    float* __restrict bin = bins;

    for (size_t k = 0; k <= size / 2; ++k)
    {
        const float re = bin[2 * k], im = bin[2 * k + 1];
        // The power spectrum has no imaginary part, so its inverse is the autocorrelation. Samples
        // 1, 2 padded to length 4 give 5, 2, 0, 2.
        bin[2 * k] = re * re + im * im;
        bin[2 * k + 1] = 0.0f;
    }

    fftwf_execute (inversePlan);
    readScaled (output);
}

void RealFft::readScaled (float* output) const noexcept
{
    // FFTW leaves both directions unscaled, so a round trip multiplies by N; this divides it out.
    const float scale = 1.0f / (float) size;
    const float* __restrict result = samples;
    float* __restrict scaled = output;

    for (size_t k = 0; k < size; ++k)
        scaled[k] = result[k] * scale;
}
