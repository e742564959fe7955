/*
 * Checks RealFft at a small and a large size, using seeded noise so that each run sees the same
 * samples. A forward and inverse round trip must return its input, and autocorrelate must match
 * the same work done step by step through the public transforms.
 */
#include "dsp/RealFft.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
std::vector<float> noise (size_t length, unsigned seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> value (-1.0f, 1.0f);
    std::vector<float> samples (length);

    for (auto& x : samples)
        x = value (random);

    return samples;
}
} // namespace

TEST (RealFft, InverseUndoesForwardAndAutocorrelateMatchesThePowerSpectrumRoute)
{
    for (const size_t size : { (size_t) 8, (size_t) 2048 })
    {
        SCOPED_TRACE (size);
        RealFft fft;
        fft.init (size);

        const auto input = noise (size, 3);
        // A real input of N samples needs N / 2 + 1 bins: 5 for size 8, 1025 for size 2048.
        std::vector<float> re (size / 2 + 1), im (size / 2 + 1), output (size);
        fft.forward (input.data(), re.data(), im.data());
        fft.inverse (output.data(), re.data(), im.data());

        for (size_t n = 0; n < size; ++n)
            EXPECT_NEAR (output[n], input[n], 1.0e-5f);

        // Half the input, half zeros: the fused pass gives exactly what the two calls give.
        auto padded = noise (size / 2, 5);
        padded.resize (size, 0.0f);
        fft.forward (padded.data(), re.data(), im.data());

        for (size_t k = 0; k < re.size(); ++k)
        {
            // The inverse transform of the squared magnitudes, with zero phase, is the
            // autocorrelation.
            re[k] = re[k] * re[k] + im[k] * im[k];
            im[k] = 0.0f;
        }

        // Prefilled with -1 so that entries autocorrelate fails to write show up as differences.
        std::vector<float> expected (size), fused (size, -1.0f);
        fft.inverse (expected.data(), re.data(), im.data());
        fft.autocorrelate (padded.data(), size / 2, fused.data());
        // Compared without tolerance, so both routes must round identically.
        EXPECT_EQ (fused, expected);
    }
}
