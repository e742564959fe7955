#include "frame/processor/StateBlock.h"
#include "frame/processor/ParameterText.h"

namespace mg
{

namespace
{
    constexpr juce::uint32 stateMagic = 0x21324356; // "VC2!"

    std::unique_ptr<juce::XmlElement> parseBlock (const void* data, int sizeInBytes)
    {
        if (data == nullptr || sizeInBytes <= 8)
            return {};

        const auto* bytes = static_cast<const char*> (data);
        if (juce::ByteOrder::littleEndianInt (bytes) != stateMagic)
            return {};

        const auto count = static_cast<int> (juce::ByteOrder::littleEndianInt (bytes + 4));
        if (count <= 0)
            return {};

        const auto length = juce::jmin (count, sizeInBytes - 8);
        return juce::parseXML (juce::String::fromUTF8 (bytes + 8, length));
    }

    float defaultPlainValue (const juce::RangedAudioParameter& parameter)
    {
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
    juce::ValueTree state (parameters.state.getType());
    state.copyPropertiesAndChildrenFrom (tree, nullptr);

    for (auto child : state)
    {
        auto* parameter = parameters.getParameter (child.getProperty ("id").toString());
        if (parameter == nullptr || ! child.hasProperty ("value"))
            continue;

        if (! isFiniteNumberText (child.getProperty ("value").toString()))
            child.setProperty ("value", defaultPlainValue (*parameter), nullptr);
    }

    return state;
}

} // namespace mg
