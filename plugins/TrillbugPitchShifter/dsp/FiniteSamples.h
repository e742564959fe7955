#pragma once

#include <cstdint>
#include <cstring>

/** Replaces every NaN or infinite sample of a block with silence and returns how many it replaced.
    A host that hands over such samples would otherwise leave them in the stretcher's analysis and in
    the filters' state, which never recover from them. The scan is one branch-free pass; only a block
    that holds such a sample is written. */
inline int replaceNonFiniteWithSilence (float* samples, int numSamples) noexcept
{
    constexpr std::uint32_t exponentBits = 0x7f800000u;

    const auto isNonFinite = [] (float sample) noexcept
    {
        std::uint32_t bits;
        std::memcpy (&bits, &sample, sizeof (bits));
        return (bits & exponentBits) == exponentBits;
    };

    bool any = false;
    for (int i = 0; i < numSamples; ++i)
        any |= isNonFinite (samples[i]);

    if (! any)
        return 0;

    int replaced = 0;
    for (int i = 0; i < numSamples; ++i)
    {
        if (isNonFinite (samples[i]))
        {
            samples[i] = 0.0f;
            ++replaced;
        }
    }
    return replaced;
}
