/*
 * Pins down the numbers the small DSP helpers must return: gain and clipping curves, note lengths,
 * fallbacks for unusable tempos and sample rates, and filter behaviour. The tests share no state,
 * and their noise comes from fixed seeds, so a failure repeats. Where a filter is checked against
 * JUCE or against a twin the match must be exact, while the stability test only bounds the output.
 */
#include "frame/dsp/Biquad.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/GainStages.h"
#include "frame/dsp/HostTempo.h"
#include "frame/dsp/NoteLengths.h"
#include "frame/dsp/ParallelBiquads.h"
#include "frame/dsp/SampleRate.h"
#include "frame/dsp/SoftClip.h"
#include <gtest/gtest.h>

TEST (DspHelpers, DecibelsAndSoftClip)
{
    // Decibels here are of amplitude: 10^(24/20) = 15.8489. At -100 dB the formula would give
    // 0.00001, but the result must be exactly zero, hence the exact comparison.
    EXPECT_NEAR (mg::gainFromDecibels (24.0f), 15.8489f, 1.0e-4f);
    EXPECT_NEAR (mg::gainFromDecibels (-24.0f), 0.0631f, 1.0e-4f);
    EXPECT_EQ (mg::gainFromDecibels (-100.0f), 0.0f);

    // The values fit 1.5x - 0.5x^3 within -1 to 1: 0.75 - 0.0625 = 0.6875. Beyond that the output
    // has to stay at the limit, as the cubic turns back and would give -9 for an input of 3.
    EXPECT_FLOAT_EQ (mg::cubicSoftClip (0.5f), 0.6875f);
    EXPECT_FLOAT_EQ (mg::cubicSoftClip (3.0f), 1.0f);
    EXPECT_FLOAT_EQ (mg::cubicSoftClip (-1.0f), -1.0f);
}

TEST (DspHelpers, NoteLengthTable)
{
    // Lengths are in quarter notes, and a bar counts as four of them. A triplet lasts two thirds
    // of the plain note and a dotted one one and a half times as long, so 1/16 becomes 1/24 or
    // 3/32.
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

    // Index 13 is the quarter note, and 60 / 120 = 0.5 s.
    EXPECT_DOUBLE_EQ (mg::NoteLengths::inSeconds (13, 120.0), 0.5);
}

TEST (DspHelpers, TempoFallsBackTo120)
{
    EXPECT_EQ (mg::usableTempo (std::nullopt), 120.0);
    EXPECT_EQ (mg::usableTempo (0.0), 120.0);
    EXPECT_EQ (mg::usableTempo (-5.0), 120.0);
    // NaN fails every ordered comparison, so a test for "zero or less" would let it through;
    // infinity would pass as a positive tempo.
    EXPECT_EQ (mg::usableTempo (std::numeric_limits<double>::quiet_NaN()), 120.0);
    EXPECT_EQ (mg::usableTempo (std::numeric_limits<double>::infinity()), 120.0);
    EXPECT_EQ (mg::usableTempo (93.5), 93.5);
    EXPECT_EQ (mg::hostTempo (nullptr), 120.0);
}

TEST (DspHelpers, FilterBoundStaysUnderNyquist)
{
    for (const float rate : { 22050.0f, 44100.0f, 192000.0f })
    {
        // Both limits are strict because filter designs built on tan (pi * f / rate) degenerate at
        // 0 Hz and at half the rate. At 22050 Hz the result must stay below 11025 Hz.
        EXPECT_LT (mg::clampFilterFrequency (1.0e6f, rate), rate / 2);
        EXPECT_GT (mg::clampFilterFrequency (-5.0f, rate), 0.0f);
        EXPECT_FLOAT_EQ (mg::clampFilterFrequency (1000.0f, rate), 1000.0f);
    }
}

TEST (DspHelpers, FilterSetsShareOneDesign)
{
    std::array<juce::dsp::IIR::Filter<float>, 2> filters;
    const auto lowPass = juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (48000.0, 1000.0f);
    mg::prepareFilter (filters, lowPass);
    // Only the second filter gets a sample, so the two now differ in state. Without that, the last
    // check could not tell whether preparing them again clears it.
    filters[1].processSample (1.0f);

    mg::setCoefficients (filters, juce::dsp::IIR::ArrayCoefficients<float>::makeHighPass (48000.0, 1000.0f));
    auto fresh = juce::dsp::IIR::Filter<float>();
    mg::prepareFilter (fresh, juce::dsp::IIR::ArrayCoefficients<float>::makeHighPass (48000.0, 1000.0f));
    // This compares the coefficient values, not the pointers, so it holds whether or not the
    // filters share one object.
    for (auto& filter : filters)
        EXPECT_TRUE (filter.coefficients->coefficients == fresh.coefficients->coefficients);

    mg::prepareFilter (filters, lowPass);
    EXPECT_EQ (filters[0].processSample (0.5f), filters[1].processSample (0.5f)) << "both cleared";
}

TEST (DspHelpers, UnusableSampleRatesMean44100)
{
    const auto inf = std::numeric_limits<double>::infinity();
    // 1.0e300 is positive and finite but far beyond the range of a float, so checking sign and
    // finiteness alone would not catch it.
    for (const double rate : { 0.0, -48000.0, inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1.0e300 })
        EXPECT_EQ (mg::usableSampleRate (rate), 44100.0f) << rate;

    for (const double rate : { 8000.0, 48000.0, 192000.0 })
        EXPECT_EQ (mg::usableSampleRate (rate), static_cast<float> (rate));
}

TEST (DspHelpers, DriveStageAndDryWetMix)
{
    struct Case { float x, gain, expected; };
    // The gain applies before the clipper: 0.25 x 2 = 0.5 clips to 0.6875, and -0.5 x 4 = -2 ends
    // at the limit of -1.
    for (const auto& c : { Case { 0.5f, 1.0f, 0.6875f }, Case { 0.25f, 2.0f, 0.6875f }, Case { -0.5f, 4.0f, -1.0f },
                           Case { 3.0f, 1.0f, 1.0f }, Case { 0.5f, 0.0f, 0.0f } })
        EXPECT_FLOAT_EQ (mg::driveStage (c.x, c.gain), c.expected) << c.x << " x " << c.gain;

    // The third argument is the share of the second: 0.75 x 2 + 0.25 x 4 = 2.5. Swapped shares
    // would give 3.5.
    EXPECT_FLOAT_EQ (mg::dryWetMix (2.0f, 4.0f, 0.25f), 2.5f);
}

TEST (DspHelpers, BiquadsFarBelowTheSampleRateStayStable)
{
    // Designs whose poles sit within 1e-4 of z = 1: in single precision each of these grows to
    // infinity within three seconds of a low sine with a little noise.
    struct Case { const char* what; double rate; std::array<double, 6> design; };
    const Case cases[] = {
        { "high-pass 10 Hz at 352.8 kHz", 352800.0, mg::BiquadDesigns::makeHighPass (352800.0, 10.0) },
        { "band-pass 15 Hz Q 0.4 at 384 kHz", 384000.0, mg::BiquadDesigns::makeBandPass (384000.0, 15.0, 0.4) },
        { "band-pass 10 Hz Q 0.45 at 256 kHz", 256000.0, mg::BiquadDesigns::makeBandPass (256000.0, 10.0, 0.45) },
    };

    for (const auto& c : cases)
    {
        mg::Biquad filter;
        filter.setCoefficients (c.design);
        juce::Random random (1);
        float loudest = 0.0f;
        // Three seconds at 352.8 kHz are 1,058,400 samples; the loop ends early once the output
        // reaches 1, as the case has failed by then.
        for (int n = 0; n < (int) (3.0 * c.rate) && loudest < 1.0f; ++n)
        {
            // Sine and noise together stay within 0.6 in magnitude, which leaves a stable filter
            // some room below the bound of 1.
            const auto x = 0.5f * (float) std::sin (juce::MathConstants<double>::twoPi * 55.0 * n / c.rate)
                         + 0.1f * (2.0f * random.nextFloat() - 1.0f);
            const auto y = filter.processSample (x);
            // std::max (loudest, NaN) returns loudest and would hide a broken output, so anything
            // not finite counts as infinity.
            loudest = std::isfinite (y) ? std::max (loudest, std::abs (y)) : std::numeric_limits<float>::infinity();
        }
        EXPECT_LT (loudest, 1.0f) << c.what;
    }
}

TEST (DspHelpers, ParallelBiquadLanesEqualJuceFiltersBitForBit)
{
    // Five lanes (two registers, three lanes left without coefficients) of different designs,
    // each fed its own noise, against one JUCE filter per lane.
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;
    // The designs range from a 20 Hz low-pass to a band-pass at 3600 Hz, close to the 4000 Hz
    // limit of its rate. As they all differ, coefficients or states swapped between lanes would
    // show.
    const std::array<std::array<float, 6>, 5> designs {
        Design::makeBandPass (48000.0, 660.0f, 5.0f), Design::makeHighPass (48000.0, 7000.0f, 0.65f),
        Design::makeLowPass (44100.0, 20.0f, 0.7f), Design::makePeakFilter (96000.0, 3000.0f, 2.0f, 4.0f),
        Design::makeBandPass (8000.0, 3600.0f, 0.45f),
    };

    mg::ParallelBiquads<5> lanes;
    std::array<juce::dsp::IIR::Filter<float>, 5> filters;
    for (size_t lane = 0; lane < designs.size(); ++lane)
    {
        lanes.setCoefficients (lane, designs[lane]);
        filters[lane].coefficients = new juce::dsp::IIR::Coefficients<float> (designs[lane]);
    }

    juce::Random random (11);
    mg::ParallelBiquads<5>::Lanes in, out;
    for (int n = 0; n < 4096; ++n)
    {
        // The lanes without coefficients get noise too, so the zero expected from lane 5 below
        // cannot come from a silent input.
        for (size_t lane = 0; lane < mg::ParallelBiquads<5>::numRegisters * mg::ParallelBiquads<5>::lanesPerRegister; ++lane)
            mg::ParallelBiquads<5>::setLane (in, lane, random.nextFloat() * 2.0f - 1.0f);

        lanes.process (in, out);
        // Exact equality needs the same single-precision rounding as JUCE at each step; reordering
        // the arithmetic in the lanes can break it even where the formula stays equivalent.
        for (size_t lane = 0; lane < designs.size(); ++lane)
            ASSERT_EQ (mg::ParallelBiquads<5>::lane (out, lane), filters[lane].processSample (mg::ParallelBiquads<5>::lane (in, lane)))
                << "lane " << lane << " sample " << n;
        ASSERT_EQ (mg::ParallelBiquads<5>::lane (out, 5), 0.0f);
    }
}
