/*
 * Connects the plugin's parameters to the saturation stage. The layout defines three parameters,
 * updateParameters() passes their values on as smoother targets, and processAudio() lets the stage
 * work on the buffer. The stage does the ramping, so nothing here touches single samples.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"

using namespace PlumpkinSaturationParameters;

PlumpkinVocalSaturationPluginAudioProcessor::PlumpkinVocalSaturationPluginAudioProcessor()
    : mg::PluginProcessor ("Plumpkin Saturation", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout PlumpkinVocalSaturationPluginAudioProcessor::createParameterLayout()
{
    const auto range = [] (float start, float end) { return juce::NormalisableRange<float> (start, end, 0.01f); };

    mg::ParameterList parameters;
    parameters.push_back (mg::floatParameter (inputID, inputName, range (0.0f, 30.0f), 0.0f));
    // A share from 0 (dry) to 1 (wet), not a percentage: the stage multiplies by it directly.
    parameters.push_back (mg::floatParameter (mixID, mixName, range (0.0f, 1.0f), 1.0f));
    parameters.push_back (mg::floatParameter (outputID, outputName, range (-36.0f, 0.0f), 0.0f));
    return { parameters.begin(), parameters.end() };
}

// The block size goes unused because the stage keeps no buffer that depends on it.
void PlumpkinVocalSaturationPluginAudioProcessor::prepareProcessing (double sampleRate, int)
{
    saturationStage.prepare (sampleRate);
}

void PlumpkinVocalSaturationPluginAudioProcessor::updateParameters()
{
    // Only targets are set here; the stage moves towards them frame by frame, which avoids jumps
    // in the sound.
    saturationStage.driveDb.setTarget (parameterValue (inputID));
    saturationStage.mix.setTarget (parameterValue (mixID));
    saturationStage.outputDb.setTarget (parameterValue (outputID));
}

void PlumpkinVocalSaturationPluginAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    saturationStage.process (buffer);
}

juce::AudioProcessorEditor* PlumpkinVocalSaturationPluginAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new PlumpkinVocalSaturationPluginAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PlumpkinVocalSaturationPluginAudioProcessor();
}
