// Saved projects come back damaged: truncated, bit-flipped, hand-edited. Thousands of mutated state
// blocks must never crash the plug-in, never put a non-finite value into a parameter, and a block
// whose header fails the acceptance rule must change nothing.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    // Wraps XML text in the header that headerAccepted() looks for: four tag bytes, the
    // little-endian length of the text, then the text itself.
    juce::MemoryBlock withHeader (const juce::String& xml)
    {
        juce::MemoryBlock block;
        const auto* utf8 = xml.toRawUTF8();
        const auto length = (juce::uint32) std::strlen (utf8);
        const auto count = juce::ByteOrder::swapIfBigEndian (length);
        block.append ("VC2!", 4);
        block.append (&count, 4);
        block.append (utf8, length);
        // This last byte is not part of the count, so a 100-byte text makes a 109-byte block.
        block.append ("", 1);
        return block;
    }

    // The test's own statement of the acceptance rule: more than 8 bytes, the right tag and a
    // positive count. It compares the count neither with the real size nor with the XML, so a
    // block it accepts may still be unusable.
    bool headerAccepted (const juce::MemoryBlock& block)
    {
        if (block.getSize() <= 8)
            return false;
        const auto* bytes = static_cast<const char*> (block.getData());
        // Read as a little-endian number, the bytes V, C, 2, ! give 0x21324356. The count is
        // judged as signed, so 0xffffffff becomes -1 and is refused, as is 0.
        return juce::ByteOrder::littleEndianInt (bytes) == 0x21324356u
            && (int) juce::ByteOrder::littleEndianInt (bytes + 4) > 0;
    }

    juce::String randomValueText (juce::Random& random)
    {
        static const juce::StringArray specials { "nan", "-nan", "inf", "-inf", "1e308", "-1e308", "1e-320",
                                                  "", "abc", "0x10", "1,5", "  7  ", "-0", "3.4028236e38" };
        if (random.nextBool())
            return specials[random.nextInt (specials.size())];
        // The exponent runs from 0 to 7, so these numbers lie between -5,000,000 and 5,000,000.
        return juce::String ((random.nextDouble() - 0.5) * std::pow (10.0, random.nextInt (8)));
    }

    // Builds well-formed XML with doubtful content: about one root tag in ten has the wrong case,
    // a quarter of the parameters are left out, and one in eight of the rest has no value.
    juce::String randomStateXml (juce::AudioProcessor& processor, juce::Random& random)
    {
        juce::XmlElement root (random.nextInt (10) == 0 ? "parameters" : "PARAMETERS");
        for (auto* parameter : processor.getParameters())
        {
            if (random.nextInt (4) == 0)
                continue; // missing
            auto* param = root.createNewChildElement ("PARAM");
            const auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter);
            param->setAttribute ("id", withID != nullptr ? withID->getParameterID() : juce::String ("x"));
            if (random.nextInt (8) != 0)
                param->setAttribute ("value", randomValueText (random));
        }
        for (int i = random.nextInt (3); --i >= 0;)
        {
            auto* unknown = root.createNewChildElement (random.nextBool() ? "PARAM" : "OTHER");
            unknown->setAttribute ("id", "unknown" + juce::String (i));
            unknown->setAttribute ("value", randomValueText (random));
        }
        return root.toString (juce::XmlElement::TextFormat().singleLine());
    }

    // Damages a copy, so the saved block stays intact for the next iteration. It needs a saved
    // block of more than 8 bytes, because the last case picks an offset behind the header.
    juce::MemoryBlock mutate (const juce::MemoryBlock& saved, juce::AudioProcessor& processor, juce::Random& random)
    {
        auto block = saved;
        auto* bytes = static_cast<juce::uint8*> (block.getData());

        switch (random.nextInt (6))
        {
            // The new size runs from 0 to the full length, so both an empty and an untouched block
            // can occur.
            case 0: block.setSize ((size_t) random.nextInt ((int) saved.getSize() + 1)); break;
            case 1:
                for (int i = 1 + random.nextInt (8); --i >= 0;)
                    bytes[random.nextInt ((int) block.getSize())] ^= (juce::uint8) (1 << random.nextInt (8));
                break;
            case 2:
            {
                // About half of these counts are negative when read as signed, which the header
                // rule refuses.
                const auto count = juce::ByteOrder::swapIfBigEndian ((juce::uint32) random.nextInt64());
                block.copyFrom (&count, 4, 4);
                break;
            }
            case 3: return withHeader (randomStateXml (processor, random));
            case 4:
            {
                juce::MemoryBlock noise ((size_t) random.nextInt (64));
                for (size_t i = 0; i < noise.getSize(); ++i)
                    static_cast<juce::uint8*> (noise.getData())[i] = (juce::uint8) random.nextInt (256);
                return noise;
            }
            default:
                bytes[8 + random.nextInt ((int) block.getSize() - 8)] = (juce::uint8) random.nextInt (256);
                break;
        }
        return block;
    }
}

TEST (StateFuzz, DamagedBlocksNeverBreakTheParameters)
{
    auto plugin = createPlugin();
    prepare (*plugin, 48000.0, 256);
    // The fixed seed repeats the same random sequence, so a failing iteration number can be found
    // again.
    juce::Random random (2024);
    randomiseParameters (*plugin, random);

    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);

    for (int iteration = 0; iteration < 3000; ++iteration)
    {
        const auto block = mutate (saved, *plugin, random);
        // Read afresh each time, because accepted blocks may change the parameters and the plug-in
        // is not reset between iterations.
        const auto before = normalisedValues (*plugin);
        plugin->setStateInformation (block.getData(), (int) block.getSize());
        const auto after = normalisedValues (*plugin);

        for (size_t i = 0; i < after.size(); ++i)
            ASSERT_TRUE (std::isfinite (after[i]) && after[i] >= 0.0f && after[i] <= 1.0f)
                << "iteration " << iteration << ", parameter " << i;

        if (! headerAccepted (block))
        {
            // The floats are compared exactly; the loop above has already ruled out NaN, which
            // would never equal itself.
            ASSERT_EQ (before, after) << "a block the header rule refuses changed the state, iteration " << iteration;
        }

        if (iteration % 100 == 0)
        {
            auto audio = noiseSignal (2, 256);
            process (*plugin, audio);
            ASSERT_TRUE (allFinite (audio)) << "iteration " << iteration;
        }
    }
}
