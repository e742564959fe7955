/*
 * Links the host to the degrader: the parameter is stored as an atomic percentage, which
 * processAudio turns into a ratio for work in place on the host's buffer.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"

using namespace ZorbexDegraderParameters;

MGPluginAudioProcessor::MGPluginAudioProcessor()
    : mg::PluginProcessor ("Zorbex Sample Rate Degrader", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout MGPluginAudioProcessor::createParameterLayout()
{
    mg::ParameterList parameters;
    // The lower end of 1 keeps the ratio above zero: at least one sample in a hundred is kept.
    parameters.push_back (mg::floatParameter (degradeID, degradeName, juce::NormalisableRange<float> (1.0f, 100.0f, 0.1f), 100.0f));
    return { parameters.begin(), parameters.end() };
}

void MGPluginAudioProcessor::prepareProcessing (double, int maximumBlockSize)
{
    degrader.prepare (maximumBlockSize);
}

void MGPluginAudioProcessor::updateParameters()
{
    degradePercent = parameterValue (degradeID);
}

void MGPluginAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // 98.9 gives 0.989 and is degraded; 99 gives 0.99, which is no longer below the limit, and
    // passes.
    degrader.process (buffer, getTotalNumOutputChannels(), (double) degradePercent.load() / 100.0);
}

juce::AudioProcessorEditor* MGPluginAudioProcessor::createEditor()
{
    return new MGPluginAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MGPluginAudioProcessor();
}
