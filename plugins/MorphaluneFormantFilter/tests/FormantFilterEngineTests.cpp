/*
 * Checks the formant engine against numbers worked out by hand and against a reference built from
 * separate JUCE filters, then checks the drive stage's curve. The engine tests set the targets
 * before prepare(), which ends the ramps there, so the output can be compared from the first
 * sample without a glide.
 */
#include "dsp/FormantFilterChain.h"
#include "frame/dsp/GainStages.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (FormantFilterEngine, VowelAmountsSetFormantsAndGains)
{
    struct Case { float a, ee, u; std::array<float, 3> frequencies; float formantGain, sumGain; };
    // For 50 / 0 / 50 the first formant is (660 + 300) / 2 = 480 Hz. The strongest amount is 0.5,
    // hence +15 dB (5.623) and -7.5 dB (0.4217): two vowels at half do not add up to full gain.
    const std::vector<Case> cases {
        { 0, 0, 0, { 660.0f, 1700.0f, 2400.0f }, 1.0f, 1.0f },
        { 100, 0, 0, { 660.0f, 1700.0f, 2400.0f }, 31.6228f, 0.177828f },
        { 0, 100, 0, { 270.0f, 2300.0f, 3000.0f }, 31.6228f, 0.177828f },
        { 50, 0, 50, { 480.0f, 1285.0f, 2325.0f }, 5.62341f, 0.421697f },
        { 100, 100, 100, { 410.0f, 1623.33f, 2550.0f }, 31.6228f, 0.177828f },
        { 0.99f, 0, 0, { 660.0f, 1700.0f, 2400.0f }, 1.03478f, 0.983046f },  // amounts under 1 %: A's formants, gains still follow
    };

    for (const auto& c : cases)
    {
        FormantFilterEngine engine;
        engine.aAmount.setTarget (c.a);
        engine.eeAmount.setTarget (c.ee);
        engine.uAmount.setTarget (c.u);
        engine.prepare (44100.0);

        SCOPED_TRACE (juce::String (c.a) + " / " + juce::String (c.ee) + " / " + juce::String (c.u));
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR (engine.getFormantFrequencies()[k], c.frequencies[k], 0.01f) << k;
        // The tolerance is relative because the expected gains run from about 0.18 to 31.6.
        EXPECT_NEAR (engine.getFormantGain(), c.formantGain, c.formantGain * 1.0e-5f);
        EXPECT_NEAR (engine.getSumGain(), c.sumGain, c.sumGain * 1.0e-5f);
    }
}

TEST (FormantFilterEngine, SamplesFollowTheFormantRule)
{
    // Written out with the filters' own designs: s = B1 + B2 at -15 dB + B3 at -9 dB, soft-clipped,
    // raised with the strongest amount, added to the input, the sum lowered.
    constexpr double rate = 48000.0;
    struct Case { float a, ee, u, width; };
    for (const auto& c : { Case { 0, 0, 0, 5 }, Case { 60, 0, 30, 4 }, Case { 0, 100, 0, 10 } })
    {
        FormantFilterEngine engine;
        engine.aAmount.setTarget (c.a);
        engine.eeAmount.setTarget (c.ee);
        engine.uAmount.setTarget (c.u);
        engine.width.setTarget (c.width);
        engine.prepare (rate);

        std::array<juce::dsp::IIR::Filter<float>, 3> reference;
        // The frequencies come from the engine, so this test covers the filters and the mix; the
        // table has its own test above.
        for (size_t k = 0; k < 3; ++k)
            reference[k].coefficients = new juce::dsp::IIR::Coefficients<float> (
                juce::dsp::IIR::ArrayCoefficients<float>::makeBandPass (rate, engine.getFormantFrequencies()[k], c.width));

        const auto strongest = juce::jmax (c.a, c.ee, c.u) / 100.0f;
        auto signal = noiseSignal (1, 2048, 0.9f, 3);
        // The engine works in place, so the dry input has to be copied first.
        const auto input = signal;
        engine.process (signal, 1);

        for (int n = 0; n < signal.getNumSamples(); ++n)
        {
            const auto x = input.getSample (0, n);
            const auto s = reference[0].processSample (x) + reference[1].processSample (x) * 0.1778279f
                         + reference[2].processSample (x) * 0.3548134f;
            // The curve 1.5u - 0.5u³ reaches exactly 1 at u = 1, so limiting the input first joins
            // it to the flat part without a step.
            const auto u = (double) juce::jlimit (-1.0f, 1.0f, s);
            const auto t = (float) (1.5 * u - 0.5 * u * u * u);
            // The exponents are decibels over 20: 30 / 20 = 1.5 for the formants and -15 / 20 =
            // -0.75 for the sum.
            const auto expected = (std::pow (10.0f, 1.5f * strongest) * t + x) * std::pow (10.0f, -0.75f * strongest);
            ASSERT_NEAR (signal.getSample (0, n), expected, 1.0e-5f) << n << " at " << c.a << "/" << c.ee << "/" << c.u;
        }
    }
}

TEST (FormantFilterEngine, ChannelsKeepTheirOwnFilterState)
{
    FormantFilterEngine engine;
    engine.aAmount.setTarget (100.0f);
    engine.prepare (44100.0);

    auto signal = noiseSignal (2, 4096, 0.5f);
    // With noise on the left and silence on the right, any filter state shared between them would
    // show up on the right. Zero input on cleared filters stays exactly zero, so the check needs
    // no tolerance.
    signal.clear (1, 0, signal.getNumSamples());
    engine.process (signal, 2);

    EXPECT_GT (rms (signal, 0), 0.01f);
    EXPECT_EQ (signal.getMagnitude (1, 0, signal.getNumSamples()), 0.0f);
}

TEST (FormantFilterEngine, FormantsStayUnderTheSharedBoundAtLowRates)
{
    // At 6 kHz EE's third formant (3000 Hz) would sit above half the rate.
    FormantFilterEngine engine;
    engine.eeAmount.setTarget (100.0f);
    engine.prepare (6000.0);
    auto signal = noiseSignal (2, 16384, 0.9f);
    engine.process (signal, 2);
    EXPECT_TRUE (allFinite (signal));
    // The clipped sum is at most 1, so the formants reach at most 31.6228 * 0.177828 = 5.623; the
    // input adds 0.16.
    EXPECT_LE (peak (signal), 5.62342f + 0.9f * 0.177829f);  // the clipped formants at +15 dB plus the input
}

TEST (FormantFilterChain, DriveStage)
{
    struct Case { float x, db, expected; };
    // 0.5 at 0 dB gives 0.75 - 0.0625 = 0.6875. 0.1 at +24 dB becomes about 1.58 before the clip
    // and is held at 1.
    const std::vector<Case> cases {
        { 0.5f, 0.0f, 0.6875f }, { -0.5f, 0.0f, -0.6875f }, { 0.1f, 24.0f, 1.0f }, { -3.0f, 0.0f, -1.0f },
        { 0.5f, -24.0f, 0.0473061f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (mg::driveStage (c.x, std::pow (10.0f, c.db / 20.0f)), c.expected, 1.0e-6f) << c.x << " at " << c.db;
}
