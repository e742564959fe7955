#include "source/PluginProcessor.h"
#include "frame/processor/Parameters.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "source/ScaleTable.h"

using namespace CantorelAutoPitchParameters;

namespace
{
// A stepped parameter whose texts are the names of a list: the name at the truncated value, and
// the index of a typed name (exact match; anything else is -1, which the range limits to 0).
std::unique_ptr<juce::AudioParameterFloat> namedStepParameter (const juce::String& id, const juce::String& name,
                                                               const juce::StringArray& names)
{
    const auto attributes = juce::AudioParameterFloatAttributes()
        .withStringFromValueFunction ([&names] (float value, int) { return names[(int) value]; })
        .withValueFromStringFunction ([&names] (const juce::String& text) { return (float) names.indexOf (text); });

    return mg::floatParameter (id, name, { 0.0f, (float) (names.size() - 1), 1.0f }, 0.0f, attributes);
}
} // namespace

CantorelAutoPitchAudioProcessor::CantorelAutoPitchAudioProcessor()
    : mg::PluginProcessor ("Cantorel Auto Pitch", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout CantorelAutoPitchAudioProcessor::createParameterLayout()
{
    mg::ParameterList parameters;
    parameters.push_back (namedStepParameter (keyID, keyName, ScaleTable::keyNames()));
    parameters.push_back (namedStepParameter (scaleID, scaleName, ScaleTable::scaleNames()));
    parameters.push_back (mg::standardFloatParameter (smoothID, smoothName, { 0.0f, 100.0f, 0.01f }, 20.0f));
    parameters.push_back (mg::boolParameter (lrID, lrName, false));

    for (size_t p = 0; p < noteIDs.size(); ++p)
        parameters.push_back (mg::boolParameter (noteIDs[p], noteNames[p], true));

    return { parameters.begin(), parameters.end() };
}

void CantorelAutoPitchAudioProcessor::prepareProcessing (double sampleRate, int)
{
    engine.prepare (sampleRate);
}

void CantorelAutoPitchAudioProcessor::updateParameters()
{
    // "key" and "scale" reach the engine only through the note switches the editor sets from them;
    // "LR" is a switch of the editor alone.
    engine.setSmoothing (parameterValue (smoothID));

    for (size_t p = 0; p < noteIDs.size(); ++p)
        engine.setNoteEnabled ((int) p, parameterValue (noteIDs[p]) > 0.5f);
}

void CantorelAutoPitchAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // The first channel is corrected and carried to every output.
    engine.process (buffer);

    for (int channel = 1; channel < buffer.getNumChannels(); ++channel)
        buffer.copyFrom (channel, 0, buffer, 0, 0, buffer.getNumSamples());
}

juce::AudioProcessorEditor* CantorelAutoPitchAudioProcessor::createEditor()
{
    return new CantorelAutoPitchAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new CantorelAutoPitchAudioProcessor();
}
