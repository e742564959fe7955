#include "dsp/AutocorrelationPeaks.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
float periodOf (const std::vector<float>& sequence)
{
    AutocorrelationPeaks peaks (sequence.size());
    return peaks.findPeriod (sequence.data(), sequence.size());
}
} // namespace

TEST (AutocorrelationPeaks, SilenceAndWeakPeaksGiveNoPeriod)
{
    EXPECT_EQ (periodOf (std::vector<float> (64, 0.0f)), -1.0f);
    // Positive regions whose maxima stay at or below 0.5 are listed but never refined.
    EXPECT_EQ (periodOf ({ 4, 1, -1, 0.3f, 0.5f, 0.2f, -1, 0.4f, 0.45f, 0.1f, -1, 0 }), -1.0f);
}

TEST (AutocorrelationPeaks, ListsOneKeyMaximumPerPositiveRegion)
{
    const std::vector<float> a { 10, 5, -1, 2, 6, 3, 4, 1, -1, 1, 8, 2, -1, 0 };
    AutocorrelationPeaks peaks (a.size());
    peaks.findPeriod (a.data(), a.size());

    // Region 3..7 holds two local maxima (6 and 4): only the higher counts.
    ASSERT_EQ (peaks.getNumKeyMaxima(), 2u);
    EXPECT_EQ (peaks.getKeyMaxima()[0], 4u);
    EXPECT_EQ (peaks.getKeyMaxima()[1], 10u);
}

TEST (AutocorrelationPeaks, TakesTheFirstRefinedPeakThatReachesTheCutoff)
{
    struct Case
    {
        const char* name;
        std::vector<float> sequence;
        float expectedPeriod;
    };

    const Case cases[] {
        // Peaks at 4 (6, refined to 6.018) and 8 (8, refined to 8.010): 6.018 < 0.93 * 8.010, so the
        // second wins; x = 8 + (1 - 2) / (2 * (2 + 1 - 16)).
        { "later peak clearly higher", { 10, 5, -1, 2, 6, 3, -1, 1, 8, 2, -1, 0 }, 8.0f + 1.0f / 26.0f },
        // The first peak (7.6, refined 7.63) reaches 0.93 of the later 8.01: it is taken.
        { "earlier peak within 0.93", { 10, 5, -1, 2, 7.6f, 3, -1, 1, 8, 2, -1, 0 }, 4.0f + (2.0f - 3.0f) / (2.0f * (3.0f + 2.0f - 15.2f)) },
        // Equal neighbours: the first of the two maxima is the key maximum, refined half a step on.
        { "flat top", { 10, 5, -1, 2, 5, 5, 2, -1, 0 }, 4.5f },
        // No zero crossing: the lag-0 lobe is skipped only up to a third of the sequence (E / 3 = 3).
        { "lobe skip is limited", { 10, 9, 8, 7, 6, 7, 6, 5, 4, 3 }, 5.0f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (periodOf (c.sequence), c.expectedPeriod, 1.0e-5f) << c.name;
}

TEST (AutocorrelationPeaks, RefinedHeightFollowsTheParabola)
{
    const std::vector<float> a { 10, 5, -1, 2, 6, 3, -1, 0 };
    AutocorrelationPeaks peaks (a.size());
    peaks.findPeriod (a.data(), a.size());

    ASSERT_EQ (peaks.getNumEstimates(), 1u);
    // den = 3 + 2 - 12 = -7, delta = 2 - 3 = -1.
    EXPECT_NEAR (peaks.getEstimates()[0].position, 4.0f + 1.0f / 14.0f, 1.0e-6f);
    EXPECT_NEAR (peaks.getEstimates()[0].height, 6.0f + 1.0f / 56.0f, 1.0e-6f);
}
