#include "frame/dsp/FiniteSamples.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
    float fromBits (std::uint32_t bits)
    {
        float sample;
        std::memcpy (&sample, &bits, sizeof (sample));
        return sample;
    }

    std::uint32_t bitsOf (float sample)
    {
        std::uint32_t bits;
        std::memcpy (&bits, &sample, sizeof (bits));
        return bits;
    }

    // Quiet and signalling NaNs of either sign, with and without payload, and both infinities.
    const std::uint32_t nonFinite[] { 0x7fc00000u, 0xffc00000u, 0x7f800001u, 0xffffffffu, 0x7f800000u, 0xff800000u };

    // Finite samples whose bits sit next to the non-finite ones: the largest finite, the smallest
    // normal and the denormals at both ends, each of either sign, and zero of either sign.
    const std::uint32_t edgeFinite[] { 0x7f7fffffu, 0xff7fffffu, 0x00800000u, 0x80800000u, 0x007fffffu,
                                       0x807fffffu, 0x00000001u, 0x80000001u, 0x00000000u, 0x80000000u };

    /** A block of finite samples, edge cases among them, none twice in a row. */
    std::vector<float> finiteBlock (int length)
    {
        std::vector<float> block ((size_t) length);
        for (int i = 0; i < length; ++i)
            block[(size_t) i] = i % 3 == 0 ? fromBits (edgeFinite[(size_t) i % std::size (edgeFinite)])
                                           : 0.001f * (float) (i % 1000) - 0.5f;
        return block;
    }
}

TEST (FiniteSamples, EveryNonFiniteSampleBecomesSilenceWhereverItSits)
{
    // Every position of every block up to 67 samples (the vectorised scan's whole registers and its
    // remainder), and the first, middle and last sample of long blocks.
    struct Case { int length, position; };
    std::vector<Case> cases;
    for (int length = 1; length <= 67; ++length)
        for (int position = 0; position < length; ++position)
            cases.push_back ({ length, position });
    for (const int length : { 4096, 4099, 65536 })
        for (const int position : { 0, length / 2, length - 1 })
            cases.push_back ({ length, position });

    for (const auto& c : cases)
    {
        for (const auto bad : nonFinite)
        {
            const auto expected = finiteBlock (c.length);
            auto block = expected;
            block[(size_t) c.position] = fromBits (bad);

            mg::replaceNonFiniteWithSilence (block.data(), c.length);

            for (int i = 0; i < c.length; ++i)
            {
                const auto want = i == c.position ? 0u : bitsOf (expected[(size_t) i]);
                if (bitsOf (block[(size_t) i]) != want)
                {
                    ADD_FAILURE() << std::hex << "0x" << bad << std::dec << " at " << c.position << " of " << c.length
                                  << ": sample " << i << " has bits 0x" << std::hex << bitsOf (block[(size_t) i]);
                    return;
                }
            }
        }
    }
}

TEST (FiniteSamples, FiniteSamplesKeepTheirBitsAndEmptyBlocksAreLeftAlone)
{
    // A block of finite edge cases alone, and the same with every second sample non-finite.
    for (const bool withNonFinite : { false, true })
    {
        std::vector<float> block;
        for (const auto bits : edgeFinite)
        {
            block.push_back (fromBits (bits));
            if (withNonFinite)
                block.push_back (fromBits (nonFinite[(block.size() / 2) % std::size (nonFinite)]));
        }

        mg::replaceNonFiniteWithSilence (block.data(), (int) block.size());

        for (size_t i = 0; i < block.size(); ++i)
        {
            const auto want = withNonFinite && i % 2 == 1 ? 0u : edgeFinite[withNonFinite ? i / 2 : i];
            EXPECT_EQ (bitsOf (block[i]), want) << "sample " << i << (withNonFinite ? " among non-finite ones" : "");
        }
    }

    // A length of 0 reads and writes nothing, whatever the pointer points at.
    float untouched[] { fromBits (nonFinite[0]), fromBits (nonFinite[4]) };
    mg::replaceNonFiniteWithSilence (untouched, 0);
    EXPECT_EQ (bitsOf (untouched[0]), nonFinite[0]);
    EXPECT_EQ (bitsOf (untouched[1]), nonFinite[4]);
    mg::replaceNonFiniteWithSilence (nullptr, 0);
}
