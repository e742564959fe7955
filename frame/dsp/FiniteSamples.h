#pragma once

#include <cstdint>
#include <cstring>

namespace mg
{

/** Replaces every NaN or infinite sample of a block with silence; finite samples keep their exact
    bits. One such sample from the host would otherwise stay in a filter's or a delay line's state
    and silence the channel until the next preparation.

    The scan is one branch-free pass that the compiler vectorises: a sample is not finite when all
    its exponent bits are set, and adding one to that exponent field carries into the sign bit. Only a
    block that holds such a sample is written. */
inline void replaceNonFiniteWithSilence (float* samples, int numSamples) noexcept
{
    constexpr std::uint32_t exponentBits = 0x7f800000u;
    constexpr std::uint32_t exponentOne = 0x00800000u;
    constexpr std::uint32_t carry = 0x80000000u;

    const auto bitsOf = [] (float sample) noexcept
    {
        std::uint32_t bits;
        std::memcpy (&bits, &sample, sizeof (bits));
        return bits;
    };

    std::uint32_t found = 0;
    for (int i = 0; i < numSamples; ++i)
        found |= (bitsOf (samples[i]) & exponentBits) + exponentOne;

    if ((found & carry) == 0)
        return;

    for (int i = 0; i < numSamples; ++i)
        if ((bitsOf (samples[i]) & exponentBits) == exponentBits)
            samples[i] = 0.0f;
}

} // namespace mg
