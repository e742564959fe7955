// What every plug-in of the suite shares with the frame: the state block, its acceptance rule, the
// bus layouts, the fixed answers and the guards against non-finite values. Runs against the plug-in
// this test program is built for.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    juce::MemoryBlock saveState (juce::AudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    juce::String xmlOf (const juce::MemoryBlock& block)
    {
        return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
    }

    juce::MemoryBlock blockWithXml (const juce::String& xml, std::optional<juce::uint32> count = {})
    {
        juce::MemoryBlock block;
        const auto utf8 = xml.toRawUTF8();
        const auto length = (juce::uint32) std::strlen (utf8);
        block.append ("VC2!", 4);
        const auto n = juce::ByteOrder::swapIfBigEndian (count.value_or (length));
        block.append (&n, 4);
        block.append (utf8, length);
        block.append ("", 1);
        return block;
    }

    /** A processor whose parameters are all moved away from their defaults. */
    std::unique_ptr<juce::AudioProcessor> movedPlugin (juce::int64 seed)
    {
        auto plugin = createPlugin();
        juce::Random random (seed);
        randomiseParameters (*plugin, random);
        return plugin;
    }
}

TEST (FrameState, FreshStateBlockHoldsEveryDefault)
{
    auto plugin = createPlugin();
    const auto block = saveState (*plugin);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());

    ASSERT_GT (block.getSize(), 9u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
    EXPECT_EQ (bytes[block.getSize() - 1], 0);

    const auto xml = xmlOf (block);
    EXPECT_TRUE (xml.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS>")) << xml;
    EXPECT_FALSE (xml.containsChar ('\n'));

    const auto parsed = juce::parseXML (xml);
    ASSERT_NE (parsed, nullptr);
    int count = 0;
    for (auto* param : parsed->getChildWithTagNameIterator ("PARAM"))
    {
        auto* parameter = findParameter (*plugin, param->getStringAttribute ("id"));
        ASSERT_NE (parameter, nullptr) << param->getStringAttribute ("id");
        EXPECT_NEAR (param->getDoubleAttribute ("value"), parameter->convertFrom0to1 (parameter->getDefaultValue()), 1.0e-5);
        ++count;
    }
    EXPECT_EQ (count, plugin->getParameters().size());
}

TEST (FrameState, RoundTripRestoresEveryParameter)
{
    for (juce::int64 seed : { 1, 2, 3 })
    {
        auto source = movedPlugin (seed);
        auto target = createPlugin();
        const auto block = saveState (*source);
        target->setStateInformation (block.getData(), (int) block.getSize());

        const auto want = normalisedValues (*source), got = normalisedValues (*target);
        ASSERT_EQ (want.size(), got.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR (got[i], want[i], 1.0e-5f) << "parameter " << i << " seed " << seed;
    }
}

TEST (FrameState, AcceptanceRule)
{
    auto source = movedPlugin (7);
    const auto saved = saveState (*source);
    const auto xml = xmlOf (saved);

    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
        bool restores;
    };

    auto truncated = saved;
    truncated.setSize (8);
    auto wrongMagic = saved;
    static_cast<char*> (wrongMagic.getData())[0] = 'X';
    auto oversizedCount = saved;
    const auto huge = juce::ByteOrder::swapIfBigEndian ((juce::uint32) saved.getSize() * 4);
    oversizedCount.copyFrom (&huge, 4, 4);

    const std::vector<Case> cases {
        { "the saved block", saved, true },
        { "8 bytes", truncated, false },
        { "wrong magic", wrongMagic, false },
        { "count 0", blockWithXml (xml, 0u), false },
        { "count with the top bit set", blockWithXml (xml, 0x80000010u), false },
        { "count larger than the block", oversizedCount, true },
        { "lower-case root tag", blockWithXml (xml.replace ("PARAMETERS", "parameters")), true },
        { "foreign root tag", blockWithXml (xml.replace ("PARAMETERS", "SETTINGS")), false },
        { "text that is not XML", blockWithXml ("not xml at all"), false },
    };

    for (const auto& c : cases)
    {
        auto target = createPlugin();
        const auto before = normalisedValues (*target);
        target->setStateInformation (c.block.getData(), (int) c.block.getSize());
        const auto expected = c.restores ? normalisedValues (*source) : before;
        const auto after = normalisedValues (*target);

        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_NEAR (after[i], expected[i], 1.0e-5f) << c.what << ", parameter " << i;
    }
}

TEST (FrameState, NonFiniteAndGarbageValuesRestoreAsDefaults)
{
    auto plugin = createPlugin();
    auto xml = juce::parseXML (xmlOf (saveState (*plugin)));
    ASSERT_NE (xml, nullptr);

    const juce::StringArray poison { "nan", "inf", "-inf", "1e999", "abc", "" };
    int i = 0;
    for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        param->setAttribute ("value", poison[i++ % poison.size()]);

    auto moved = movedPlugin (11);
    const auto block = blockWithXml (xml->toString (juce::XmlElement::TextFormat().singleLine()));
    moved->setStateInformation (block.getData(), (int) block.getSize());

    for (auto* parameter : moved->getParameters())
    {
        EXPECT_TRUE (std::isfinite (parameter->getValue())) << parameter->getName (100);
        EXPECT_NEAR (parameter->getValue(), parameter->getDefaultValue(), 1.0e-5f) << parameter->getName (100);
    }
}

TEST (FrameState, TypedTextNeverYieldsNonFiniteValues)
{
    auto plugin = createPlugin();
    for (auto* parameter : plugin->getParameters())
        for (const char* text : { "nan", "inf", "-inf", "1e999", "-1e999", "garbage" })
        {
            const auto value = parameter->getValueForText (text);
            EXPECT_TRUE (std::isfinite (value) && value >= 0.0f && value <= 1.0f) << parameter->getName (100) << " <- " << text;
        }
}

TEST (FrameHost, FixedAnswers)
{
    auto plugin = createPlugin();
    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_FALSE (plugin->isMidiEffect());
    EXPECT_TRUE (plugin->hasEditor());
    EXPECT_EQ (plugin->getNumPrograms(), 1);
    EXPECT_EQ (plugin->getCurrentProgram(), 0);
    EXPECT_EQ (plugin->getProgramName (0), "Default");
    EXPECT_EQ (plugin->getMainBusNumInputChannels(), 2);
    EXPECT_EQ (plugin->getMainBusNumOutputChannels(), 2);
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
}

TEST (FrameHost, BusLayouts)
{
    struct Case { Layout layout; bool accepted; };
    const std::vector<Case> cases {
        { { 1, 1 }, true }, { { 2, 2 }, true }, { { 2, 1 }, false }, { { 3, 3 }, false }, { { 6, 6 }, false },
    };

    for (const auto& c : cases)
    {
        auto plugin = createPlugin();
        EXPECT_EQ (setLayout (*plugin, c.layout), c.accepted) << c.layout.toString();
    }
}

TEST (FrameProcessing, SilenceAndOversizedBlocksStayFinite)
{
    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
    {
        auto plugin = createPlugin();
        prepare (*plugin, 44100.0, 256, layout);

        auto silence = constantSignal (layout.outputs, 256, 0.0f);
        process (*plugin, silence);
        EXPECT_TRUE (allFinite (silence));

        // A host that sends more than it announced must not make the plug-in read or write out of bounds.
        auto oversized = noiseSignal (layout.outputs, 256 * 5 + 17);
        process (*plugin, oversized);
        EXPECT_TRUE (allFinite (oversized)) << layout.toString();
    }
}

TEST (FrameProcessing, ConstructedAndDestroyedWithoutPreparing)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NE (createPlugin(), nullptr);
}

TEST (FrameProcessing, NonFiniteInputSamplesAreTakenAsSilence)
{
    // One block holding NaN, +Inf and -Inf among clean ones, processed or passed through the host's
    // bypass: no output sample is non-finite (outside a passed-through block), and every output is
    // exactly what the same input with zeros in their place gives, so nothing of them stays in any
    // filter or delay line.
    constexpr double rate = 48000.0;
    constexpr int block = 512, badBlock = 3;
    const float badSamples[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity() };

    struct Case { Layout layout; juce::int64 settingsSeed; bool bypassed; };  // seed 0: defaults
    const Case cases[] = { { { 2, 2 }, 0, false }, { { 1, 1 }, 0, false }, { { 2, 2 }, 5, false },
                           { { 2, 2 }, 6, false }, { { 2, 2 }, 0, true }, { { 2, 2 }, 5, true } };

    for (const auto& c : cases)
    {
        const auto where = c.layout.toString() + " settings " + juce::String (c.settingsSeed) + (c.bypassed ? " bypassed" : "");
        juce::AudioBuffer<float> outputs[2];
        for (int k = 0; k < 2; ++k)
        {
            auto plugin = createPlugin();
            prepare (*plugin, rate, block, c.layout);
            if (c.settingsSeed != 0)
            {
                juce::Random random (c.settingsSeed);
                randomiseParameters (*plugin, random);
            }

            // Long enough for the bad block to come out through the plug-in's latency and settle.
            const auto blocks = badBlock + 1 + (plugin->getLatencySamples() + 8192) / block;
            auto& signal = outputs[k];
            signal = sineSignal (c.layout.inputs, blocks * block, 440.0, rate);
            for (int channel = 0; channel < signal.getNumChannels(); ++channel)
                for (int i = 0; i < 3; ++i)
                    signal.setSample (channel, badBlock * block + 100 * (i + 1) + channel, k == 0 ? badSamples[i] : 0.0f);

            juce::MidiBuffer midi;
            for (int b = 0; b < blocks; ++b)
            {
                juce::AudioBuffer<float> slice (signal.getArrayOfWritePointers(), signal.getNumChannels(), b * block, block);
                if (c.bypassed && b == badBlock)
                    plugin->processBlockBypassed (slice, midi);
                else
                    plugin->processBlock (slice, midi);
            }
        }

        for (int channel = 0; channel < outputs[0].getNumChannels(); ++channel)
            for (int n = 0; n < outputs[0].getNumSamples(); ++n)
            {
                if (c.bypassed && n / block == badBlock)
                    continue;
                const auto bad = outputs[0].getSample (channel, n), clean = outputs[1].getSample (channel, n);
                ASSERT_TRUE (std::isfinite (bad)) << where << ", channel " << channel << ", sample " << n;
                ASSERT_EQ (bad, clean) << where << ", channel " << channel << ", sample " << n;
            }
    }
}
