#include "frame/dsp/CoefficientGlide.h"
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>
#include <functional>
#include <vector>

namespace
{
    using Design = mg::GlidingDesign<double, 2>;

    /** Two filters whose coefficients are the frequency times fixed factors, so that what a frame
        holds tells which frequency it was designed for. Keeps every frame's coefficients. */
    struct RecordingFilters
    {
        Design::Designs design (float frequency) noexcept
        {
            asked.push_back (frequency);
            const auto f = static_cast<double> (frequency);
            return { Design::Coefficients { f, 2.0 * f, -f, 0.5 * f, 3.0 * f }, Design::Coefficients { -f, f, 4.0 * f, -2.0 * f, f } };
        }

        void apply (size_t filter, const Design::Coefficients& coefficients) noexcept { held[filter] = coefficients; }

        Design::Designs held {};
        std::vector<Design::Designs> frames;  // what the filters held at each processed frame
        std::vector<float> asked;             // the frequencies designed for, in order
    };

    constexpr double sampleRate = 48000.0;  // the 20 ms ramp is 960 frames, 60 runs of 16

    /** Runs a frequency from 1000 Hz through `numFrames` frames in blocks of `nextLength (start)`
        frames (a block also ends at each target change), the targets handed over at the given frames. */
    RecordingFilters run (int numFrames, const std::vector<std::pair<int, float>>& targets, const std::function<int (int)>& nextLength)
    {
        mg::SmoothedTarget frequency { 1000.0f };
        frequency.prepare (sampleRate, 0.02);
        RecordingFilters filters;
        Design design;
        design.reset (frequency.current(), filters);

        auto next = targets.begin();
        for (int start = 0; start < numFrames;)
        {
            if (next != targets.end() && next->first == start)
                frequency.setTarget ((next++)->second);

            auto end = std::min (numFrames, start + nextLength (start));
            if (next != targets.end())
                end = std::min (end, next->first);

            frequency.beginBlock();
            design.process (frequency, (size_t) (end - start), filters, [&] (size_t) { filters.frames.push_back (filters.held); });
            start = end;
        }
        return filters;
    }
}

TEST (GlidingDesign, CoefficientsFollowARampFrameByFrameAndRestOnTheExactDesign)
{
    // A linear design of a linear ramp: every frame's coefficients are those of the frequency the
    // ramp has reached at that frame, as if designed every frame (to the smoother's single-precision
    // rounding, under 1e-4 of the frequency; one frame late would be 2e-3). Blocks of 100 cut the runs.
    const auto filters = run (2000, { { 0, 3000.0f } }, [] (int) { return 100; });
    ASSERT_EQ (filters.frames.size(), 2000u);

    RecordingFilters exact;
    for (size_t n = 0; n < filters.frames.size(); ++n)
    {
        const auto resting = n >= 960;
        const auto reached = resting ? 3000.0f : static_cast<float> (1000.0 + 2000.0 * (double) (n + 1) / 960.0);
        const auto designed = exact.design (reached);
        for (size_t k = 0; k < 2; ++k)
        {
            for (size_t c = 0; c < 5; ++c)
            {
                if (resting)
                    ASSERT_EQ (filters.frames[n][k][c], designed[k][c]) << "frame " << n << ", filter " << k;
                else
                    ASSERT_NEAR (filters.frames[n][k][c], designed[k][c], 1.0e-4 * std::abs (designed[k][c])) << "frame " << n << ", filter " << k;
            }
        }
    }

    // One design at the start, one per run, one at rest: none for the blocks at rest.
    EXPECT_EQ (filters.asked.size(), 1u + 960u / 16u + 1u);
}

TEST (GlidingDesign, BlockCutsChangeNothing)
{
    // Targets handed over within runs (700 and 1210 are off the 16-frame grid) and after the ramp.
    const std::vector<std::pair<int, float>> targets { { 0, 3000.0f }, { 700, 200.0f }, { 1210, 9000.0f }, { 3001, 4000.0f } };

    const auto even = run (5000, targets, [] (int start) { return 512 - start % 512; });
    for (const auto seed : { 1, 2, 3 })
    {
        juce::Random random (seed);
        const auto cut = run (5000, targets, [&] (int) { return 1 + random.nextInt (random.nextBool() ? 20 : 2048); });

        EXPECT_EQ (cut.asked, even.asked) << "seed " << seed;
        ASSERT_EQ (cut.frames.size(), even.frames.size());
        for (size_t n = 0; n < even.frames.size(); ++n)
            ASSERT_EQ (cut.frames[n], even.frames[n]) << "seed " << seed << ", frame " << n;
    }
}

TEST (GlidingDesign, ResetEndsAWalkAtTheExactDesign)
{
    // Prepared again in the middle of a run: the next block holds the new design from its first frame.
    mg::SmoothedTarget frequency { 1000.0f };
    frequency.prepare (sampleRate, 0.02);
    RecordingFilters filters;
    Design design;
    design.reset (frequency.current(), filters);

    frequency.setTarget (5000.0f);
    frequency.beginBlock();
    design.process (frequency, 40, filters, [] (size_t) {});

    frequency.prepare (sampleRate, 0.02);
    design.reset (frequency.current(), filters);
    frequency.beginBlock();
    design.process (frequency, 64, filters, [&] (size_t) { filters.frames.push_back (filters.held); });

    const auto exact = RecordingFilters().design (5000.0f);
    for (size_t n = 0; n < filters.frames.size(); ++n)
        ASSERT_EQ (filters.frames[n], exact) << "frame " << n;
}
