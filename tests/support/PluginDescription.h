#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace mg::test
{

/** What a processor says of itself, written by its own test program and compared with what a VST3
    host sees of the built bundle. */
struct PluginDescription
{
    struct Parameter
    {
        juce::String id, name;
        float defaultValue = 0;    // normalised
        int numSteps = 0;
        juce::String textAtStart, textAtDefault, textAtEnd;
    };

    juce::String name;
    std::vector<Parameter> parameters;
    int editorWidth = 0, editorHeight = 0;

    // The tail at the defaults, prepared as the host test prepares the bundle.
    static constexpr double hostSampleRate = 48000.0;
    static constexpr int hostBlockSize = 512;
    double tailSeconds = 0.0;

    static PluginDescription of (juce::AudioProcessor& processor, bool withEditor);

    bool writeTo (const juce::File& file) const;
    static std::optional<PluginDescription> readFrom (const juce::File& file);
};

} // namespace mg::test
