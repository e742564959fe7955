#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "tests/DelayTestSupport.h"

using namespace mg::test;
using namespace slowmire;

TEST (DelayEcho, DefaultNoteSplitsTheImpulseBetweenTwoSamples)
{
    // 120 bpm at 44.1 kHz: "1/8 D" is 16537.5 samples. The line is fed the input at the feedback
    // gain, so the first echo is 0.5 x gain(-6 dB) at 16537 and at 16538, through the low cut
    // (20 Hz) and the high cut (20 kHz, held under the bound at 19845 Hz).
    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
    {
        auto delay = preparedDelay (44100.0, layout, { { "feedback", -6.0f } });
        auto signal = impulse (layout.outputs, 17000, { 0, layout.outputs - 1 });
        processInBlocks (*delay, signal, 512);

        juce::dsp::StateVariableTPTFilter<float> highPass, lowPass;
        for (auto* f : { &highPass, &lowPass })
            f->prepare ({ 44100.0, 512, 1 });
        highPass.setType (juce::dsp::StateVariableTPTFilterType::highpass);
        lowPass.setType (juce::dsp::StateVariableTPTFilterType::lowpass);
        highPass.setCutoffFrequency (20.0f);
        lowPass.setCutoffFrequency (mg::maxFilterFrequency (44100.0f));

        const auto half = 0.5f * mg::gainFromDecibels (-6.0f);
        for (int n = 0; n < signal.getNumSamples(); ++n)
        {
            const auto delayed = (n == 16537 || n == 16538) ? half : 0.0f;
            const auto expected = lowPass.processSample (0, highPass.processSample (0, delayed));
            for (int c = 0; c < layout.outputs; ++c)
                ASSERT_NEAR (signal.getSample (c, n), expected, 1.0e-6f) << layout.toString() << " " << c << " " << n;
        }
        EXPECT_GT (signal.getSample (0, 16537), 0.2f);
    }
}

TEST (DelayEcho, NoteLengthAtTheHostTempo)
{
    struct Case { bool playHead; std::optional<double> bpm; float time; double rate; int firstSample; };
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases {
        { false, {}, 11.0f, 44100.0, 16537 },            // no play head: 120 bpm, 16537.5 samples
        { true, {}, 11.0f, 44100.0, 16537 },             // a position without a tempo
        { true, nan, 11.0f, 44100.0, 16537 },
        { true, 0.0, 11.0f, 44100.0, 16537 },
        { true, -30.0, 11.0f, 44100.0, 16537 },
        { true, 120.0, 11.7f, 44100.0, 16537 },          // truncated to "1/8 D"
        { true, 60.0, 11.0f, 44100.0, 33075 },           // twice as long at half the tempo
        { true, 120.0, 17.99f, 44100.0, 66150 },         // still "1/2 D": 1.5 s
        { true, 120.0, 18.0f, 44100.0, 88200 },          // "1 BAR": exactly 2 s
        { true, 60.0, 18.0f, 44100.0, 88200 },           // 4 s, limited to 2 s
        { true, 80.0, 17.0f, 44100.0, 88200 },           // "1/2 D" below 90 bpm: limited
        { true, 120.0, 13.0f, 48000.0, 24000 },          // "1/4"
        { true, 120.0, 0.0f, 48000.0, 1000 },            // "1/64 T"
    };

    for (const auto& c : cases)
    {
        auto delay = preparedDelay (c.rate, { 1, 1 }, { { "time", c.time } });
        FixedPlayHead playHead;
        playHead.bpm = c.bpm;
        if (c.playHead)
            delay->setPlayHead (&playHead);

        auto signal = impulse (1, c.firstSample + 600, { 0 });
        processInBlocks (*delay, signal, 512);
        EXPECT_EQ (firstAbove (signal, 0, 1.0e-6f), c.firstSample)
            << "time " << c.time << ", bpm " << (c.bpm ? *c.bpm : -1.0) << (c.playHead ? "" : ", no play head");
        delay->setPlayHead (nullptr);
    }
}

TEST (DelayEcho, FeedbackSetsTheLevelOfEveryRepeat)
{
    // "1/16" at 120 bpm and 48 kHz: a repeat every 6000 samples. The line is fed the input at the
    // feedback gain, so already the first echo carries it; every repeat is that gain below the last.
    const auto repeats = [] (float feedbackDb)
    {
        auto delay = preparedDelay (48000.0, { 1, 1 }, { { "time", 7.0f }, { "feedback", feedbackDb } });
        auto signal = impulse (1, 6 * 6000, { 0 });
        processInBlocks (*delay, signal, 512);

        std::vector<float> levels;
        for (int k = 1; k <= 5; ++k)
            levels.push_back (peakBetween (signal, 0, k * 6000, k * 6000 + 100));
        return levels;
    };

    const auto unity = repeats (0.0f);
    EXPECT_GT (unity[0], 0.5f);
    for (const float feedbackDb : { 0.0f, -6.0f, -24.0f })
    {
        const auto gain = mg::gainFromDecibels (feedbackDb);
        const auto levels = repeats (feedbackDb);
        EXPECT_NEAR (levels[0] / unity[0], gain, 1.0e-4f * gain) << feedbackDb;
        for (size_t k = 1; k < levels.size(); ++k)
            EXPECT_NEAR (levels[k] / levels[k - 1], gain, 1.0e-3f * gain) << feedbackDb << " dB, repeat " << k + 1;
    }
}

TEST (DelayEcho, PingPongRepeatsAlternateSides)
{
    // An impulse on the left; "1/4" at 120 bpm is 22050 samples. The first echo comes back on the
    // left, the second on the right, the third on the left again, each the feedback gain lower.
    auto delay = preparedDelay (44100.0, {}, { { "time", 13.0f }, { "pingPong", 1.0f } });
    auto signal = impulse (2, 4 * 22050, { 0 });
    processInBlocks (*delay, signal, 512);

    const auto gain = mg::gainFromDecibels (-6.0f);
    const auto first = peakBetween (signal, 0, 22050, 22150);
    EXPECT_GT (first, 0.3f);

    struct Echo { int at, loud, quiet; float level; };
    for (const auto& echo : { Echo { 22050, 0, 1, 1.0f }, Echo { 44100, 1, 0, gain }, Echo { 66150, 0, 1, gain * gain } })
    {
        EXPECT_NEAR (peakBetween (signal, echo.loud, echo.at, echo.at + 100) / first, echo.level, 1.0e-3f) << echo.at;
        EXPECT_LT (peakBetween (signal, echo.quiet, echo.at - 50, echo.at + 100), 1.0e-4f * first) << echo.at;
    }
    EXPECT_EQ (firstAbove (signal, 1, 1.0e-6f), 44100);
}

TEST (DelayEcho, MonoPingPongKeepsRepeating)
{
    // One channel has no other side: its repeats stay in its own line.
    auto delay = preparedDelay (44100.0, { 1, 1 }, { { "time", 13.0f }, { "pingPong", 1.0f } });
    auto signal = impulse (1, 3 * 22050 + 200, { 0 });
    processInBlocks (*delay, signal, 512);

    const auto gain = mg::gainFromDecibels (-6.0f);
    const auto first = peakBetween (signal, 0, 22050, 22150);
    EXPECT_GT (first, 0.3f);
    EXPECT_NEAR (peakBetween (signal, 0, 44100, 44200) / first, gain, 1.0e-3f);
    EXPECT_NEAR (peakBetween (signal, 0, 66150, 66250) / first, gain * gain, 1.0e-3f);
}
