/*
 * Turns a saved binary block back into a parameter tree without relying on its bytes being intact.
 * The header is checked, the text is repaired into valid UTF-8 and parsed as XML, and stray text
 * elements are removed. The result is copied into a tree of the parameter set's own type, where
 * unreadable parameter values give way to defaults.
 */
#include "frame/processor/StateBlock.h"
#include "frame/processor/ParameterText.h"

namespace mg
{

namespace
{
    constexpr juce::uint32 stateMagic = 0x21324356; // "VC2!"

    // The text of a damaged block need not be valid UTF-8, and JUCE's decoder may step past the end
    // of a truncated sequence: every byte that does not start a complete sequence becomes '?'.
    juce::String decodeUtf8 (const char* text, size_t length)
    {
        juce::MemoryOutputStream repaired (length + 1);
        const auto* bytes = reinterpret_cast<const juce::uint8*> (text);

        for (size_t i = 0; i < length;)
        {
            const auto lead = bytes[i];
            // The size follows from the lead byte. Continuation bytes (0x80 to 0xbf), 0xc0, 0xc1
            // and anything above 0xf4 cannot start a character and get size 0.
            const size_t size = lead < 0x80 ? 1 : (lead >= 0xc2 && lead <= 0xdf) ? 2
                              : (lead >= 0xe0 && lead <= 0xef) ? 3 : (lead >= 0xf0 && lead <= 0xf4) ? 4 : 0;

            // The length test comes before the loop, so bytes past the end are never read. A text
            // ending in 0xe2 0x82 lacks its third byte, and each of the two becomes '?'.
            bool complete = size > 0 && i + size <= length && (size > 1 || lead != 0);
            for (size_t k = 1; complete && k < size; ++k)
                complete = (bytes[i + k] & 0xc0) == 0x80;

            if (complete)
            {
                repaired.write (bytes + i, size);
                i += size;
            }
            else
            {
                // A zero byte ends the text, as the terminator of a saved block does.
                if (lead == 0)
                    break;
                repaired.writeByte ('?');
                // Only one byte is skipped, so a valid character after a broken lead survives:
                // 0xc3 followed by 'A' gives "?A".
                ++i;
            }
        }

        return repaired.toUTF8();
    }

    // A state tree has no text content: stray text in an edited or damaged file is dropped.
    void removeTextElements (juce::XmlElement& element)
    {
        element.deleteAllTextElements();
        for (auto* child : element.getChildIterator())
            removeTextElements (*child);
    }

    std::unique_ptr<juce::XmlElement> parseBlock (const void* data, int sizeInBytes)
    {
        // The header takes 8 bytes, so at least one byte of text must follow.
        if (data == nullptr || sizeInBytes <= 8)
            return {};

        const auto* bytes = static_cast<const char*> (data);
        if (juce::ByteOrder::littleEndianInt (bytes) != stateMagic)
            return {};

        // A stored count above 0x7fffffff turns negative in this cast and is refused below.
        const auto count = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));
        if (count <= 0)
            return {};

        const auto length = juce::jmin (count, sizeInBytes - 8);
        auto xml = juce::parseXML (decodeUtf8 (bytes + 8, (size_t) length));

        if (xml != nullptr)
            removeTextElements (*xml);

        return xml;
    }

    float defaultPlainValue (const juce::RangedAudioParameter& parameter)
    {
        // JUCE gives the default in the 0 to 1 range, while the tree stores plain values.
        return parameter.convertFrom0to1 (parameter.getDefaultValue());
    }
}

std::optional<juce::ValueTree> readStateBlock (const void* data, int sizeInBytes,
                                               const juce::AudioProcessorValueTreeState& parameters)
{
    const auto xml = parseBlock (data, sizeInBytes);
    const auto stateType = parameters.state.getType().toString();

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateType))
        return std::nullopt;

    auto tree = juce::ValueTree::fromXml (*xml);
    // The new tree takes the exact type of the parameter set, because the tag may differ from it
    // in letter case and ValueTree types are case-sensitive.
    juce::ValueTree state (parameters.state.getType());
    state.copyPropertiesAndChildrenFrom (tree, nullptr);

    for (auto child : state)
    {
        // Children with an unknown ID or no value are left as they were read.
        auto* parameter = parameters.getParameter (child.getProperty ("id").toString());
        if (parameter == nullptr || ! child.hasProperty ("value"))
            continue;

        // The child is a handle to shared data, so setting the property changes the returned
        // state: a freq of "nan" becomes that parameter's default.
        if (! isFiniteNumberText (child.getProperty ("value").toString()))
            child.setProperty ("value", defaultPlainValue (*parameter), nullptr);
    }

    return state;
}

} // namespace mg
