/*
 * Header-only helpers for the pitch tests: one makes a sine, one expresses a frequency ratio in
 * cents, and one measures frequency from a signal's zero crossings.
 */
#pragma once

#include <cmath>
#include <vector>

namespace cantorel::test
{
constexpr double twoPi = 6.283185307179586476925;

inline std::vector<float> makeSine (double frequency, double sampleRate, int numSamples, float amplitude = 0.5f)
{
    std::vector<float> samples ((size_t) numSamples);

    for (size_t n = 0; n < samples.size(); ++n)
        samples[n] = amplitude * (float) std::sin (twoPi * frequency * (double) n / sampleRate);

    return samples;
}

inline double centsBetween (double frequency, double reference)
{
    // An octave up, such as 440 against 220, gives 1200. Both arguments must have the same sign
    // for a finite result.
    return 1200.0 * std::log2 (frequency / reference);
}

// Average frequency from the first to the last rising zero crossing (linearly interpolated).
inline double measureFrequency (const float* samples, int numSamples, double sampleRate)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;

    for (int n = 1; n < numSamples; ++n)
    {
        // Strict on one side only, so a sample of exactly zero is counted once.
        if (samples[n - 1] < 0.0f && samples[n] >= 0.0f)
        {
            // Samples of -0.25 at n = 4 and 0.75 at n = 5 give t = 4 + 0.25 = 4.25.
            const double t = (n - 1) + samples[n - 1] / (double) (samples[n - 1] - samples[n]);

            if (crossings == 0)
                first = t;

            last = t;
            ++crossings;
        }
    }

    // N crossings enclose N - 1 periods; with fewer than two there is no period to measure and the
    // result is 0.
    return crossings < 2 ? 0.0 : (crossings - 1) * sampleRate / (last - first);
}
} // namespace cantorel::test
