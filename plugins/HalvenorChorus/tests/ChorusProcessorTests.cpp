#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    /** A chorus whose mix and gains were set before its preparation, so nothing glides. */
    std::unique_ptr<juce::AudioProcessor> preparedChorus (double sampleRate, Layout layout = {}, float mix = 50.0f,
                                                          float inputDb = 0.0f, float outputDb = 0.0f)
    {
        auto chorus = createPlugin();
        setParameter (*chorus, "mix", mix);
        setParameter (*chorus, "input", inputDb);
        setParameter (*chorus, "output", outputDb);
        prepare (*chorus, sampleRate, 512, layout);
        return chorus;
    }
}

TEST (ChorusProcessor, ParameterTable)
{
    auto chorus = createPlugin();
    EXPECT_EQ (chorus->getName(), "Halvenor Chorus");
    expectParameters (*chorus, {
        { "rate", "Rate", 0.1f, 5.0f, 0.6f, 0.01f },
        { "depth", "Depth", 0.0f, 100.0f, 30.0f, 0.01f },
        { "delay", "Delay", 10.0f, 50.0f, 20.0f, 0.01f },
        { "feedback", "Feedback", 0.0f, 90.0f, 0.0f, 0.01f },
        { "mix", "Mix", 0.0f, 100.0f, 50.0f, 0.01f },
        { "input", "Input", -24.0f, 24.0f, 0.0f, 0.01f },
        { "output", "Output", -24.0f, 24.0f, 0.0f, 0.01f },
    });

    // getText expects a normalised value, so the default is passed as the parameter reports it,
    // not as 0.6.
    EXPECT_EQ (findParameter (*chorus, "rate")->getText (findParameter (*chorus, "rate")->getDefaultValue(), 0), "0.60");
    EXPECT_EQ (findParameter (*chorus, "feedback")->getText (0.0f, 0), "0");
}

TEST (ChorusProcessor, DryPathIsTheSoftClipTwice)
{
    struct Case { float inputDb, outputDb, sample, expected; };
    const std::vector<Case> cases {
        { 0.0f, 0.0f, 0.5f, 0.8687744f },    // 0.5 -> 0.6875 -> 0.8687744
        { 0.0f, 0.0f, -0.5f, -0.8687744f },
        { 24.0f, 0.0f, 0.1f, 1.0f },         // x 15.8489 reaches the limit: exactly 1 after both stages
        { 0.0f, 0.0f, -2.0f, -1.0f },
        { 0.0f, -24.0f, 0.5f, 0.0650265f },  // 0.6875 x 0.0631 before the output soft clip
    };

    for (const auto& c : cases)
    {
        for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
        {
            auto chorus = preparedChorus (44100.0, layout, 0.0f, c.inputDb, c.outputDb);

            auto block = constantSignal (layout.outputs, 512, c.sample);
            process (*chorus, block);
            for (int channel = 0; channel < layout.outputs; ++channel)
                EXPECT_NEAR (block.getSample (channel, 100), c.expected, 2.0e-6f) << c.sample << " " << layout.toString();
        }
    }
}

TEST (ChorusProcessor, SilenceInGivesSilenceOut)
{
    auto chorus = preparedChorus (48000.0);
    auto block = constantSignal (2, 512, 0.0f);
    // 20 blocks of 512 are 10240 samples, about 213 ms, so the 20 ms delay line is read back many
    // times over. The result must be exactly 0, as the saturation and both soft clips map 0 to 0.
    for (int i = 0; i < 20; ++i)
    {
        process (*chorus, block);
        EXPECT_EQ (peak (block), 0.0f);
    }
}

TEST (ChorusProcessor, WetPathDelaysByTheCentreDelay)
{
    // Depth 0 holds the chorus delay at its centre: a click comes back 20 ms later, low-passed. The
    // click comes after the chorus's own depth and mix ramps have settled.
    auto chorus = preparedChorus (48000.0, { 1, 1 }, 100.0f);
    setParameter (*chorus, "depth", 0.0f);

    // 9600 samples are 200 ms at 48 kHz, and the 4096 after the click leave 85 ms for the echo.
    const int click = 9600;
    auto signal = constantSignal (1, click + 4096, 0.0f);
    signal.setSample (0, click, 0.5f);
    processInBlocks (*chorus, signal, 512);

    // The strict comparison keeps the earliest sample when two are equally loud.
    int loudest = click;
    for (int n = click; n < signal.getNumSamples(); ++n)
        if (std::abs (signal.getSample (0, n)) > std::abs (signal.getSample (0, loudest)))
            loudest = n;

    // 20 ms x 48000 = 960 samples; the margin of 3 allows for the low-pass moving the peak.
    EXPECT_NEAR (loudest - click, 960, 3);
    // Nothing may come through at the click itself, which shows that neither the stage nor the
    // chorus inside it adds dry signal.
    EXPECT_LT (std::abs (signal.getSample (0, click)), 1.0e-6f);
    // Without this bound, a nearly silent output could pass with a chance maximum.
    EXPECT_GT (std::abs (signal.getSample (0, loudest)), 0.05f);
}

TEST (ChorusProcessor, ChannelsKeepTheirOwnFilterState)
{
    // A mono chorus and the left channel of a stereo one see the same left signal; a different right
    // channel must not leak into the left through a shared low-pass.
    const auto left = noiseSignal (1, 4096, 0.4f, 1), right = noiseSignal (1, 4096, 0.4f, 2);

    // Fully wet, so the comparison sees the filtered copy without dry signal to mask a difference.
    auto mono = preparedChorus (44100.0, { 1, 1 }, 100.0f);
    auto monoSignal = left;
    processInBlocks (*mono, monoSignal, 512);

    auto stereo = preparedChorus (44100.0, { 2, 2 }, 100.0f);
    juce::AudioBuffer<float> stereoSignal (2, 4096);
    stereoSignal.copyFrom (0, 0, left, 0, 0, 4096);
    stereoSignal.copyFrom (1, 0, right, 0, 0, 4096);
    processInBlocks (*stereo, stereoSignal, 512);

    for (int n = 0; n < 4096; ++n)
        ASSERT_FLOAT_EQ (stereoSignal.getSample (0, n), monoSignal.getSample (0, n)) << n;
}

TEST (ChorusProcessor, LowSampleRatesStayStable)
{
    // At 22.05 kHz the 12 kHz low-pass would lie above half the rate: it must stay bounded.
    for (const double rate : { 22050.0, 44100.0, 192000.0 })
    {
        // The wet copy is processed even at mix 0, so the filters already hold state from this
        // pass when the mix is raised below.
        auto chorus = preparedChorus (rate, {}, 0.0f);
        auto signal = noiseSignal (2, 8192, 0.8f);
        processInBlocks (*chorus, signal, 512);
        EXPECT_TRUE (allFinite (signal)) << rate;

        setParameter (*chorus, "mix", 100.0f);
        signal = noiseSignal (2, 8192, 0.8f);
        processInBlocks (*chorus, signal, 512);
        EXPECT_TRUE (allFinite (signal)) << rate;
        // The output soft clip comes last and limits the signal to 1.
        EXPECT_LE (peak (signal), 1.0f);
    }
}
