/*
 * Connects the exciter to the plugin framework. The parameter layout is built once for the base
 * class, updateParameters copies the current values into the exciter's smoothers as targets, and
 * processAudio passes the output channels through it in place. The exciter takes up new targets at
 * the start of its next block.
 */
#include "source/PluginProcessor.h"
#include "source/KilohertzText.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"

using namespace GlimmerlyAirEnhancerParameters;

GlimmerlyAirEnhancerAudioProcessor::GlimmerlyAirEnhancerAudioProcessor()
    : mg::PluginProcessor ("Glimmerly Air Enhancer", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout GlimmerlyAirEnhancerAudioProcessor::createParameterLayout()
{
    // Lets freq be shown and typed in kilohertz while its stored value stays in hertz.
    const auto kilohertz = juce::AudioParameterFloatAttributes()
                               .withStringFromValueFunction ([] (float value, int length) { return kilohertzText (value, length); })
                               .withValueFromStringFunction ([] (const juce::String& text) { return kilohertzValue (text); });

    mg::ParameterList parameters;
    parameters.push_back (mg::standardFloatParameter (airID, airName, { 0.0f, 100.0f, 0.01f }, 50.0f));
    // The range also limits typed text: "99" reads as 99000 Hz and ends at 15000.
    parameters.push_back (mg::floatParameter (freqID, freqName, { 6000.0f, 15000.0f, 0.01f }, 8000.0f, kilohertz));
    parameters.push_back (mg::standardFloatParameter (gainID, gainName, { -24.0f, 24.0f, 0.01f }, 0.0f));
    return { parameters.begin(), parameters.end() };
}

void GlimmerlyAirEnhancerAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    exciter.prepare ({ sampleRate, (juce::uint32) maximumBlockSize, (juce::uint32) getTotalNumOutputChannels() });
}

void GlimmerlyAirEnhancerAudioProcessor::updateParameters()
{
    exciter.air.setTarget (parameterValue (airID));
    exciter.freq.setTarget (parameterValue (freqID));
    exciter.gain.setTarget (parameterValue (gainID));
}

void GlimmerlyAirEnhancerAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // The buffer can hold more channels than the plugin outputs; those beyond the outputs are left
    // untouched.
    const auto channels = juce::jmin (buffer.getNumChannels(), getTotalNumOutputChannels());
    // Without channels there is nothing to process, and the smoothers do not advance.
    if (channels <= 0)
        return;

    auto block = juce::dsp::AudioBlock<float> (buffer).getSubsetChannelBlock (0, (size_t) channels);
    exciter.process (juce::dsp::ProcessContextReplacing<float> (block));
}

juce::AudioProcessorEditor* GlimmerlyAirEnhancerAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new GlimmerlyAirEnhancerAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // JUCE's entry point for creating the plugin; the caller owns the returned instance.
    return new GlimmerlyAirEnhancerAudioProcessor();
}
