#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/HostTempo.h"
#include "frame/dsp/NoteLengths.h"
#include "frame/dsp/SoftClip.h"
#include <gtest/gtest.h>

TEST (DspHelpers, DecibelsAndSoftClip)
{
    EXPECT_NEAR (mg::gainFromDecibels (24.0f), 15.8489f, 1.0e-4f);
    EXPECT_NEAR (mg::gainFromDecibels (-24.0f), 0.0631f, 1.0e-4f);
    EXPECT_EQ (mg::gainFromDecibels (-100.0f), 0.0f);

    EXPECT_FLOAT_EQ (mg::cubicSoftClip (0.5f), 0.6875f);
    EXPECT_FLOAT_EQ (mg::cubicSoftClip (3.0f), 1.0f);
    EXPECT_FLOAT_EQ (mg::cubicSoftClip (-1.0f), -1.0f);
}

TEST (DspHelpers, NoteLengthTable)
{
    const std::vector<std::tuple<int, const char*, double>> cases {
        { 0, "1/64 T", 1.0 / 24.0 }, { 1, "1/64", 1.0 / 16.0 }, { 2, "1/64 D", 3.0 / 32.0 },
        { 10, "1/8", 0.5 }, { 11, "1/8 D", 0.75 }, { 13, "1/4", 1.0 }, { 17, "1/2 D", 3.0 },
        { 18, "1 BAR", 4.0 }, { 19, "2 BARS", 8.0 },
    };

    for (const auto& [index, name, quarters] : cases)
    {
        EXPECT_STREQ (mg::NoteLengths::names[(size_t) index], name);
        EXPECT_DOUBLE_EQ (mg::NoteLengths::inQuarterNotes (index), quarters) << name;
    }

    EXPECT_DOUBLE_EQ (mg::NoteLengths::inSeconds (13, 120.0), 0.5);
}

TEST (DspHelpers, TempoFallsBackTo120)
{
    EXPECT_EQ (mg::usableTempo (std::nullopt), 120.0);
    EXPECT_EQ (mg::usableTempo (0.0), 120.0);
    EXPECT_EQ (mg::usableTempo (-5.0), 120.0);
    EXPECT_EQ (mg::usableTempo (std::numeric_limits<double>::quiet_NaN()), 120.0);
    EXPECT_EQ (mg::usableTempo (std::numeric_limits<double>::infinity()), 120.0);
    EXPECT_EQ (mg::usableTempo (93.5), 93.5);
    EXPECT_EQ (mg::hostTempo (nullptr), 120.0);
}

TEST (DspHelpers, FilterBoundStaysUnderNyquist)
{
    for (const float rate : { 22050.0f, 44100.0f, 192000.0f })
    {
        EXPECT_LT (mg::clampFilterFrequency (1.0e6f, rate), rate / 2);
        EXPECT_GT (mg::clampFilterFrequency (-5.0f, rate), 0.0f);
        EXPECT_FLOAT_EQ (mg::clampFilterFrequency (1000.0f, rate), 1000.0f);
    }
}
