#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace mg::host
{

/** What the host test was told on its command line. */
struct Options
{
    juce::File bundle, description, artefacts;
    juce::String name, version;
};

const Options& options();
void setOptions (Options);

/** Reads "--bundle", "--description", "--artefacts", "--name" and "--version" pairs into the options;
    any other key goes to `other` (key, value), which returns false for a key it does not know.
    Prints the unknown key and returns false then. */
bool parseOptions (int argc, char** argv, const std::function<bool (const juce::String&, const juce::String&)>& other = {});

/** The plug-in types that the VST3 bundle's factory lists. */
juce::OwnedArray<juce::PluginDescription> typesInBundle (const juce::File& bundle);

/** A new instance of the bundle's only plug-in, as a VST3 host creates it (nullptr on failure, with
    the host's message in `error`). */
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle, double sampleRate,
                                                       int blockSize, juce::String& error);

/** Sets the main buses to `channels` in and out and prepares the instance. */
bool prepareHosted (juce::AudioPluginInstance& plugin, double sampleRate, int blockSize, int inputs, int outputs);

/** The hosted parameters that the plug-in declares itself (the wrapper's bypass left out). */
juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& plugin);

/** The VST3 parameter ID that JUCE's wrapper gives a parameter ID string. */
juce::String vst3ParameterID (const juce::String& parameterID);

} // namespace mg::host
