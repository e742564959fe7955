/*
 * Gathers what a processor reports about itself and carries it between programs as a text file.
 * The gathering step queries the live processor; the writer then puts one tab-separated record on
 * each line, led by a keyword, and the reader rebuilds the same structure from those keywords.
 * Writer and reader share the field order, so a change to one needs the same change in the other.
 */
#include "tests/support/PluginDescription.h"

namespace mg::test
{

PluginDescription PluginDescription::of (juce::AudioProcessor& processor, bool withEditor)
{
    PluginDescription description;
    description.name = processor.getName();

    for (auto* parameter : processor.getParameters())
    {
        Parameter entry;
        // A parameter of another kind keeps an empty id.
        if (auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            entry.id = withID->getParameterID();

        entry.name = parameter->getName (1024);
        entry.defaultValue = parameter->getDefaultValue();
        entry.numSteps = parameter->getNumSteps();
        // Text is asked for by normalised value, so no parameter is moved from its default.
        entry.textAtStart = parameter->getText (0.0f, 1024);
        entry.textAtDefault = parameter->getText (entry.defaultValue, 1024);
        entry.textAtEnd = parameter->getText (1.0f, 1024);
        description.parameters.push_back (entry);
    }

    // prepareToPlay does not itself store the rate and block size in the processor, so they are
    // set first for code that asks for them.
    processor.setRateAndBufferSizeDetails (hostSampleRate, hostBlockSize);
    processor.prepareToPlay (hostSampleRate, hostBlockSize);
    description.tailSeconds = processor.getTailLengthSeconds();
    processor.releaseResources();

    if (withEditor)
    {
        if (std::unique_ptr<juce::AudioProcessorEditor> editor { processor.createEditorIfNeeded() })
        {
            description.editorWidth = editor->getWidth();
            description.editorHeight = editor->getHeight();
            // The processor must drop its pointer to the editor before the unique_ptr deletes it
            // at the end of this scope.
            processor.editorBeingDeleted (editor.get());
        }
    }

    return description;
}

bool PluginDescription::writeTo (const juce::File& file) const
{
    juce::StringArray lines;
    lines.add ("name\t" + name);
    lines.add ("editor\t" + juce::String (editorWidth) + "\t" + juce::String (editorHeight));
    lines.add ("tail\t" + juce::String (tailSeconds, 9));

    for (const auto& p : parameters)
        lines.add (juce::StringArray { "parameter", p.id, p.name, juce::String (p.defaultValue, 7),
                                       juce::String (p.numSteps), p.textAtStart, p.textAtDefault, p.textAtEnd }
                       .joinIntoString ("\t"));

    // createDirectory also succeeds if the folder exists; if it fails, nothing is written.
    return file.getParentDirectory().createDirectory() && file.replaceWithText (lines.joinIntoString ("\n") + "\n");
}

std::optional<PluginDescription> PluginDescription::readFrom (const juce::File& file)
{
    // Only a missing file gives nullopt; an empty one gives a description with default values.
    if (! file.existsAsFile())
        return std::nullopt;

    PluginDescription description;
    juce::StringArray lines;
    lines.addLines (file.loadFileAsString());

    for (const auto& line : lines)
    {
        // Empty fields keep their place, so a parameter without an id still has its name in
        // fields[2].
        auto fields = juce::StringArray::fromTokens (line, "\t", {});
        if (fields[0] == "name")
            description.name = fields[1];
        else if (fields[0] == "editor")
        {
            description.editorWidth = fields[1].getIntValue();
            description.editorHeight = fields[2].getIntValue();
        }
        else if (fields[0] == "tail")
            description.tailSeconds = fields[1].getDoubleValue();
        else if (fields[0] == "parameter" && fields.size() >= 8)
            description.parameters.push_back ({ fields[1], fields[2], fields[3].getFloatValue(), fields[4].getIntValue(),
                                                fields[5], fields[6], fields[7] });
    }

    return description;
}

} // namespace mg::test
