#include "TestSignals.h"
#include "dsp/PitchDetector.h"

#include <gtest/gtest.h>

#include <random>

using cantorel::test::centsBetween;
using cantorel::test::makeSine;

namespace
{
constexpr size_t blockSize = 1024;

float detect (const std::vector<float>& block, float sampleRate)
{
    PitchDetector detector (blockSize);
    detector.setSampleRate (sampleRate);
    return detector.getPitch (block.data());
}
} // namespace

TEST (PitchDetector, AutocorrelationIsTheLinearOneOfTheBlock)
{
    std::mt19937 random (7);
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
    std::vector<float> block (blockSize);

    for (auto& x : block)
        x = noise (random);

    PitchDetector detector (blockSize);
    detector.getPitch (block.data());
    const auto& a = detector.getAutocorrelation();
    ASSERT_EQ (a.size(), 2 * blockSize);

    // Lag 0 is the block's energy and lag 1023 has the single product block[0] * block[1023], so
    // both ends of the sum are covered.
    for (size_t lag : { size_t { 0 }, size_t { 1 }, size_t { 37 }, size_t { 512 }, blockSize - 1 })
    {
        double expected = 0.0;

        for (size_t n = 0; n + lag < blockSize; ++n)
            expected += (double) block[n] * block[n + lag];

        // The tolerance is absolute near zero and relative for large sums: an energy of 340 allows
        // about 0.68.
        EXPECT_NEAR (a[lag], expected, 2.0e-3 * (1.0 + std::abs (expected))) << "lag " << lag;
        if (lag > 0)
        {
            // Negative lags fill the upper half from the end, so lag 37 appears again at index
            // 2011.
            EXPECT_NEAR (a[2 * blockSize - lag], expected, 2.0e-3 * (1.0 + std::abs (expected))) << "mirrored lag " << lag;
        }
    }

    // At lag 1024 the block no longer overlaps itself, so no products remain.
    EXPECT_NEAR (a[blockSize], 0.0f, 1.0e-3f);
}

TEST (PitchDetector, SilenceAndQuietInputGiveNoPitch)
{
    EXPECT_EQ (detect (std::vector<float> (blockSize, 0.0f), 11025.0f), -1.0f);
    // At amplitude 0.01 the autocorrelation peaks stay below the absolute threshold.
    EXPECT_EQ (detect (makeSine (220.0, 11025.0, (int) blockSize, 0.01f), 11025.0f), -1.0f);
}

TEST (PitchDetector, FindsSteadySines)
{
    struct Case
    {
        double frequency;
        float sampleRate;
    };

    // Long periods are where the (L - k) taper of the raw autocorrelation would pull the peak to a
    // shorter lag (150 Hz at 12 kHz read 3.4 cents sharp before the refinement on the overlap). One
    // block still reads a little off depending on where the record cuts the wave; averaged over the
    // phases a sliding record sees, the reading is true.
    for (const auto& c : { Case { 220.0, 11025.0f }, Case { 440.0, 11025.0f }, Case { 150.0, 12000.0f },
                           Case { 1000.0, 12000.0f }, Case { 2000.0, 24000.0f }, Case { 83.85, 12000.0f },
                           Case { 99.7, 11025.0f }, Case { 133.1, 24000.0f } })
    {
        constexpr int phases = 16;
        double sum = 0.0;

        for (int p = 0; p < phases; ++p)
        {
            const auto offset = (double) p / phases / c.frequency * c.sampleRate;
            auto block = makeSine (c.frequency, c.sampleRate, (int) (blockSize + offset) + 1);
            block.erase (block.begin(), block.begin() + (std::ptrdiff_t) offset);
            block.resize (blockSize);

            const float pitch = detect (block, c.sampleRate);
            EXPECT_NEAR (centsBetween (pitch, c.frequency), 0.0, 4.0) << c.frequency << " Hz at " << c.sampleRate << ", phase " << p;
            sum += centsBetween (pitch, c.frequency);
        }

        EXPECT_NEAR (sum / phases, 0.0, 0.5) << c.frequency << " Hz at " << c.sampleRate;
    }
}

TEST (PitchDetector, PeriodsLongerThanTheLowestPitchGiveNoPitch)
{
    // 75 Hz at 11025 Hz: a period of 147 samples, beyond 11025 / 80 = 137.8.
    EXPECT_EQ (detect (makeSine (75.0, 11025.0, (int) blockSize), 11025.0f), -1.0f);
    // 85 Hz has a period of 129.7 samples, just inside that limit.
    EXPECT_GT (detect (makeSine (85.0, 11025.0, (int) blockSize), 11025.0f), 80.0f);
}
