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

    // Skips the 8 header bytes (magic and count) and drops the single byte after the text, 9 in
    // all: a block of 109 bytes holds 100 bytes of XML. The block must have at least those 9
    // bytes.
    juce::String xmlOf (const juce::MemoryBlock& block)
    {
        return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
    }

    // Builds a block in the layout that xmlOf takes apart. A given count replaces only the number
    // in the header, and the text is still written whole, so a test can make the two disagree.
    juce::MemoryBlock blockWithXml (const juce::String& xml, std::optional<juce::uint32> count = {})
    {
        juce::MemoryBlock block;
        const auto utf8 = xml.toRawUTF8();
        const auto length = (juce::uint32) std::strlen (utf8);
        block.append ("VC2!", 4);
        // The count is stored little-endian whatever the machine's byte order.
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

    /** What a plug-in keeps when the host prepares it again. */
    enum class Reprepared
    {
        likeFresh,   // nothing: it then plays as a new instance prepared the same way
        keepsState,  // some running state carries on, on purpose
    };

    struct RepreparationRow
    {
        const char* plugin;
        Reprepared kept;
        const char* what = "";
    };

    const std::vector<RepreparationRow> repreparationRows {
        { "Boomvale Bass Enhancer", Reprepared::likeFresh },
        { "Bramblewick Stereo Enhancer", Reprepared::likeFresh },
        { "Cantorel Auto Pitch", Reprepared::keepsState, "the read and write positions and the last pitch found carry on" },
        { "Glimmerly Air Enhancer", Reprepared::likeFresh },
        { "Grimshell Clipper", Reprepared::likeFresh },
        { "Grittleby Bitcrusher", Reprepared::likeFresh },
        { "Halvenor Chorus", Reprepared::likeFresh },
        { "Mincemill", Reprepared::likeFresh },
        { "Morphalune Formant Filter", Reprepared::likeFresh },
        { "Plumerin EQ", Reprepared::likeFresh },
        { "Plumpkin Saturation", Reprepared::likeFresh },
        { "Slowmire Delay", Reprepared::likeFresh },
        { "Thumpwell Sidechain Effect", Reprepared::keepsState, "the curve's phase, its histories and the transport flags carry on" },
        { "Trillbug Pitch Shifter", Reprepared::likeFresh },
        { "Wandrel Pitch Vibrato Effect", Reprepared::likeFresh },
        { "Zorbex Sample Rate Degrader", Reprepared::likeFresh },
    };
}

TEST (FrameState, FreshStateBlockHoldsEveryDefault)
{
    auto plugin = createPlugin();
    const auto block = saveState (*plugin);
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());

    // Stops the test before the fixed offsets below are read from a block too short to hold them.
    ASSERT_GT (block.getSize(), 9u);
    // The characters V, C, 2, ! are the bytes 56 43 32 21 in hex, which read as this number in
    // little-endian order.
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
        // The XML holds plain values, not normalised ones, so the default is converted to the
        // parameter's own range before comparing.
        EXPECT_NEAR (param->getDoubleAttribute ("value"), parameter->convertFrom0to1 (parameter->getDefaultValue()), 1.0e-5);
        ++count;
    }
    // The loop notices only ids the plug-in does not know; the total shows when a parameter is
    // absent from the XML.
    EXPECT_EQ (count, plugin->getParameters().size());
}

TEST (FrameState, RoundTripRestoresEveryParameter)
{
    for (juce::int64 seed : { 1, 2, 3 })
    {
        auto source = movedPlugin (seed);
        // The target starts at its defaults, so values that match the randomised source must have
        // come through the block.
        auto target = createPlugin();
        const auto block = saveState (*source);
        target->setStateInformation (block.getData(), (int) block.getSize());

        const auto want = normalisedValues (*source), got = normalisedValues (*target);
        ASSERT_EQ (want.size(), got.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR (got[i], want[i], 1.0e-5f) << "parameter " << i << " seed " << seed;
    }
}

// Each case hands one block to a new plug-in and expects all or nothing: either every value of the
// source arrives or every earlier value stays.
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
    // Leaves the magic and the count with no text behind them.
    truncated.setSize (8);
    auto wrongMagic = saved;
    static_cast<char*> (wrongMagic.getData())[0] = 'X';
    auto oversizedCount = saved;
    // Claims four times the size of the whole block. This case must still restore, so a reader has
    // to limit the count to the bytes present instead of refusing it.
    const auto huge = juce::ByteOrder::swapIfBigEndian ((juce::uint32) saved.getSize() * 4);
    oversizedCount.copyFrom (&huge, 4, 4);

    // A count of 0 or one with the top bit set, negative if read as a signed number, is refused.
    // The root tag matches in either case, but not under another name. The replacement changes the
    // opening and closing tags together, so those blocks remain well-formed XML.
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
        // A new target for each case keeps an accepted block from affecting the next one.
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
    // The bad values are dealt out in turn, the seventh parameter getting "nan" again. "1e999" is
    // a well-formed number too large for a double.
    for (auto* param : xml->getChildWithTagNameIterator ("PARAM"))
        param->setAttribute ("value", poison[i++ % poison.size()]);

    // Starts away from the defaults: if the restore merely skipped bad values, the moved ones
    // would remain and the comparison below would fail.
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
            // The result is a normalised value, so it must also lie within 0 to 1; a finite but
            // out-of-range answer fails too.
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
    // Mono to stereo is not listed, because plug-ins may differ on it; the allocation test skips
    // it where it is refused.
    const std::vector<Case> cases {
        { { 1, 1 }, true }, { { 2, 2 }, true }, { { 2, 1 }, false }, { { 3, 3 }, false }, { { 6, 6 }, false },
    };

    for (const auto& c : cases)
    {
        auto plugin = createPlugin();
        EXPECT_EQ (setLayout (*plugin, c.layout), c.accepted) << c.layout.toString();
    }
}

TEST (FrameProcessing, OversizedBlocksPlayAsPreparedSizeOnes)
{
    // A host that sends more than it announced must not make the plug-in read or write out of bounds,
    // nor sound otherwise: mid-stream (past the latency and a delay's first echo, the host playing),
    // one block of five and a bit times the prepared size gives what the same audio in blocks of the
    // prepared size gives, and so does everything after it.
    constexpr int prepared = 256, oversized = prepared * 5 + 17;
    FixedPlayHead playing;

    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 } })
        for (juce::int64 seed : { 0, 4321 })
        {
            const auto where = layout.toString() + " settings " + juce::String (seed);
            juce::AudioBuffer<float> outputs[2];
            int before = 0;
            for (int k = 0; k < 2; ++k)
            {
                auto plugin = createPlugin();
                if (seed != 0)
                {
                    juce::Random random (seed);
                    randomiseParameters (*plugin, random);
                }
                prepare (*plugin, 44100.0, prepared, layout);
                plugin->setPlayHead (&playing);

                auto silence = constantSignal (layout.outputs, prepared, 0.0f);
                process (*plugin, silence);
                EXPECT_TRUE (allFinite (silence)) << where;

                before = (plugin->getLatencySamples() + 22050) / prepared * prepared;
                auto& signal = outputs[k];
                signal = noiseSignal (layout.outputs, before + oversized + 8 * prepared, 0.5f, seed + 1);
                const auto blockAt = [&] (int start, int length)
                {
                    juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), signal.getNumChannels(), start, length);
                    process (*plugin, block);
                };

                for (int start = 0; start < before; start += prepared)
                    blockAt (start, prepared);
                if (k == 0)
                    blockAt (before, oversized);
                else
                    for (int start = before; start < before + oversized; start += prepared)
                        blockAt (start, juce::jmin (prepared, before + oversized - start));
                for (int start = before + oversized; start < signal.getNumSamples(); start += prepared)
                    blockAt (start, prepared);
                plugin->setPlayHead (nullptr);
            }

            ASSERT_TRUE (allFinite (outputs[0])) << where;
            ASSERT_GT (peak (outputs[1], before), 0.0f) << where << ": the signal does come out";
            for (int channel = 0; channel < outputs[0].getNumChannels(); ++channel)
                for (int n = 0; n < outputs[0].getNumSamples(); ++n)
                    ASSERT_EQ (outputs[0].getSample (channel, n), outputs[1].getSample (channel, n))
                        << where << ", channel " << channel << ", sample " << n;
        }
}

TEST (FrameProcessing, ConstructedAndDestroyedWithoutPreparing)
{
    // The returned pointer is a temporary, so each plug-in is destroyed before the next is made,
    // without prepareToPlay having run.
    for (int i = 0; i < 3; ++i)
        EXPECT_NE (createPlugin(), nullptr);
}

TEST (FrameProcessing, NonFiniteInputSamplesAreTakenAsSilence)
{
    // Blocks holding NaN, +Inf and -Inf among clean ones (the first and the last sample of a block
    // among them), processed or passed through the host's bypass: no output sample is non-finite
    // (outside a passed-through block), and every output is exactly what the same input with zeros
    // in their place gives, so nothing of them stays in any filter or delay line.
    constexpr double rate = 48000.0;
    constexpr int firstBadBlock = 3;
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();

    struct Case { Layout layout; juce::int64 settingsSeed; bool bypassed; int block = 512; };  // seed 0: defaults
    const Case cases[] = { { { 2, 2 }, 0, false }, { { 1, 1 }, 0, false }, { { 2, 2 }, 5, false },
                           { { 2, 2 }, 6, false }, { { 2, 2 }, 0, true }, { { 2, 2 }, 5, true },
                           { { 2, 2 }, 0, false, 1 }, { { 1, 1 }, 5, false, 1 },
                           { { 2, 2 }, 0, false, 4096 }, { { 2, 2 }, 5, false, 4096 } };

    for (const auto& c : cases)
    {
        const auto where = c.layout.toString() + " settings " + juce::String (c.settingsSeed) + (c.bypassed ? " bypassed" : "")
                         + ", blocks of " + juce::String (c.block);

        // Where the bad samples go, per channel: in blocks of one sample three blocks in a row;
        // otherwise the first sample of a block, three inside it and its last one.
        struct Bad { int offset; float value; };
        const auto badSamples = [&] (int channel)
        {
            const auto start = firstBadBlock * c.block;
            if (c.block == 1)
                return std::vector<Bad> { { start, nan }, { start + 1, inf }, { start + 2, -inf } };
            return std::vector<Bad> { { start, -inf }, { start + 100 + channel, nan }, { start + 200 + channel, inf },
                                      { start + 300 + channel, -inf }, { start + c.block - 1, nan } };
        };
        const auto badBlocks = c.block == 1 ? 3 : 1;

        juce::AudioBuffer<float> outputs[2];
        for (int k = 0; k < 2; ++k)
        {
            auto plugin = createPlugin();
            prepare (*plugin, rate, c.block, c.layout);
            if (c.settingsSeed != 0)
            {
                juce::Random random (c.settingsSeed);
                randomiseParameters (*plugin, random);
            }

            // Long enough for the bad blocks to come out through the plug-in's latency and settle.
            const auto blocks = firstBadBlock + badBlocks + (plugin->getLatencySamples() + 8192) / c.block;
            auto& signal = outputs[k];
            signal = sineSignal (c.layout.inputs, blocks * c.block, 440.0, rate);
            for (int channel = 0; channel < signal.getNumChannels(); ++channel)
                for (const auto& bad : badSamples (channel))
                    signal.setSample (channel, bad.offset, k == 0 ? bad.value : 0.0f);

            juce::MidiBuffer midi;
            for (int b = 0; b < blocks; ++b)
            {
                juce::AudioBuffer<float> slice (signal.getArrayOfWritePointers(), signal.getNumChannels(), b * c.block, c.block);
                if (c.bypassed && b >= firstBadBlock && b < firstBadBlock + badBlocks)
                    plugin->processBlockBypassed (slice, midi);
                else
                    plugin->processBlock (slice, midi);
            }
        }

        for (int channel = 0; channel < outputs[0].getNumChannels(); ++channel)
            for (int n = 0; n < outputs[0].getNumSamples(); ++n)
            {
                if (c.bypassed && n / c.block >= firstBadBlock && n / c.block < firstBadBlock + badBlocks)
                    continue;
                const auto bad = outputs[0].getSample (channel, n), clean = outputs[1].getSample (channel, n);
                ASSERT_TRUE (std::isfinite (bad)) << where << ", channel " << channel << ", sample " << n;
                ASSERT_EQ (bad, clean) << where << ", channel " << channel << ", sample " << n;
            }
    }
}

TEST (FrameProcessing, RepreparationStartsOverAsAFreshInstance)
{
    // Loud material, the settings moved in its last block (their glides still running), then the
    // host prepares again: at the same rate, and at another rate and block size. From there on
    // silence in gives silence out, and a signal comes out as from a new instance with those
    // settings prepared the same way: nothing of the earlier material, no glide from the earlier
    // settings. A plug-in that keeps running state on purpose stays finite, silent on silence and
    // no louder than the new instance.
    const auto name = createPlugin()->getName();
    const auto row = std::find_if (repreparationRows.begin(), repreparationRows.end(),
                                   [&] (const RepreparationRow& r) { return name == r.plugin; });
    ASSERT_NE (row, repreparationRows.end()) << name << " has no row: say what it keeps when prepared again";

    struct Preparation { double rate; int block; };
    struct Case { Preparation again; juce::int64 before, after; };  // settings seeds, 0: defaults
    const Case cases[] = { { { 48000.0, 512 }, 0, 0 }, { { 48000.0, 512 }, 4321, 12345 }, { { 44100.0, 300 }, 4321, 12345 } };

    FixedPlayHead playing;
    const auto withSettings = [&] (juce::int64 seed)
    {
        auto plugin = createPlugin();
        plugin->setPlayHead (&playing);
        if (seed != 0)
        {
            juce::Random random (seed);
            randomiseParameters (*plugin, random);
        }
        return plugin;
    };

    // Full-scale noise over a 60 Hz tone, half a second at 48 kHz.
    auto loud = noiseSignal (2, 48 * 512, 1.0f, 3);
    for (int channel = 0; channel < 2; ++channel)
        for (int n = 0; n < loud.getNumSamples(); ++n)
            loud.setSample (channel, n, juce::jlimit (-1.0f, 1.0f, loud.getSample (channel, n)
                                                      + 0.7f * (float) std::sin (juce::MathConstants<double>::twoPi * 60.0 * n / 48000.0)));

    for (const auto& c : cases)
    {
        const auto where = juce::String (c.again.rate) + " Hz, blocks of " + juce::String (c.again.block) + ", settings "
                         + juce::String (c.before) + " then " + juce::String (c.after);

        const auto reprepared = [&]
        {
            auto plugin = withSettings (c.before);
            prepare (*plugin, 48000.0, 512);
            auto material = loud;
            for (int start = 0; start < material.getNumSamples(); start += 512)
            {
                if (start + 512 == material.getNumSamples() && c.after != c.before)
                {
                    juce::Random random (c.after);
                    randomiseParameters (*plugin, random);
                }
                juce::AudioBuffer<float> block (material.getArrayOfWritePointers(), 2, start, 512);
                process (*plugin, block);
            }
            plugin->releaseResources();
            prepare (*plugin, c.again.rate, c.again.block);
            return plugin;
        };

        auto fresh = withSettings (c.after);
        prepare (*fresh, c.again.rate, c.again.block);
        const auto latency = fresh->getLatencySamples();

        // Silence for a fifth of a second past the latency.
        auto silence = constantSignal (2, latency + (int) (0.2 * c.again.rate), 0.0f);
        processInBlocks (*reprepared(), silence, c.again.block);
        ASSERT_TRUE (allFinite (silence)) << where;
        EXPECT_LE (peak (silence), 1.0e-6f) << where << ": silence in, " << juce::String (juce::Decibels::gainToDecibels (peak (silence)), 1) << " dBFS out";

        // A signal for 0.6 s past the latency (a delay's echo included).
        auto fromFresh = noiseSignal (2, latency + (int) (0.6 * c.again.rate), 0.5f, 4), fromReprepared = fromFresh;
        processInBlocks (*fresh, fromFresh, c.again.block);
        processInBlocks (*reprepared(), fromReprepared, c.again.block);
        ASSERT_TRUE (allFinite (fromReprepared)) << where;
        ASSERT_GT (peak (fromFresh, latency), 0.0f) << where << ": the signal does come out";

        if (row->kept == Reprepared::keepsState)
        {
            EXPECT_LE (peak (fromReprepared), 1.122f * peak (fromFresh)) << where << " (" << row->what << ")";
            continue;
        }

        for (int channel = 0; channel < 2; ++channel)
            for (int n = 0; n < fromReprepared.getNumSamples(); ++n)
                ASSERT_EQ (fromReprepared.getSample (channel, n), fromFresh.getSample (channel, n))
                    << where << ", channel " << channel << ", sample " << n;
    }
}
