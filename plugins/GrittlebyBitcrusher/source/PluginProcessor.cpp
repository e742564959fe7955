/*
 * Connects the bitcrusher's parameters to its audio stage. The layout defines three continuous
 * parameters, updateParameters() passes their current values on as smoothing targets, and
 * processAudio() runs the stage directly on the host's buffer.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"

using namespace GrittlebyBitcrusherParameters;

GrittlebyVocalBitCrusherPluginAudioProcessor::GrittlebyVocalBitCrusherPluginAudioProcessor()
    : mg::PluginProcessor ("Grittleby Bitcrusher", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout GrittlebyVocalBitCrusherPluginAudioProcessor::createParameterLayout()
{
    // All three parameters share a step of 0.01 and differ only in their limits.
    const auto range = [] (float start, float end) { return juce::NormalisableRange<float> (start, end, 0.01f); };

    mg::ParameterList parameters;
    parameters.push_back (mg::floatParameter (bitDepthID, bitDepthName, range (0.0f, 100.0f), 0.0f));
    parameters.push_back (mg::floatParameter (gainID, gainName, range (0.0f, 24.0f), 0.0f));
    // The mix starts fully wet, so the arctangent drive shapes the sound even with crush and
    // volume at 0.
    parameters.push_back (mg::floatParameter (mixID, mixName, range (0.0f, 100.0f), 100.0f));
    return { parameters.begin(), parameters.end() };
}

// The block size goes unused, because the stage works sample by sample and needs no buffer.
void GrittlebyVocalBitCrusherPluginAudioProcessor::prepareProcessing (double sampleRate, int)
{
    bitcrusherStage.prepare (sampleRate);
}

void GrittlebyVocalBitCrusherPluginAudioProcessor::updateParameters()
{
    bitcrusherStage.bitDepth.setTarget (parameterValue (bitDepthID));
    bitcrusherStage.gainDb.setTarget (parameterValue (gainID));
    bitcrusherStage.mix.setTarget (parameterValue (mixID));
}

void GrittlebyVocalBitCrusherPluginAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // The block only refers to the buffer's memory, so the stage's output lands in the buffer
    // without a copy.
    juce::dsp::AudioBlock<float> block (buffer);
    bitcrusherStage.process (juce::dsp::ProcessContextReplacing<float> (block));
}

juce::AudioProcessorEditor* GrittlebyVocalBitCrusherPluginAudioProcessor::createEditor()
{
    return new GrittlebyVocalBitCrusherPluginAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new GrittlebyVocalBitCrusherPluginAudioProcessor();
}
