/*
 * Connects the host-facing parameters to the exciter and passes it the audio. The base class
 * decides when the overrides run: updateParameters() on both sides of prepareProcessing() and
 * again on parameter changes, processAudio() for each block or slice.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"
#include "frame/dsp/TailLength.h"

using namespace BoomvaleBassEnhancerParameters;

BoomvaleBassEnhancerAudioProcessor::BoomvaleBassEnhancerAudioProcessor()
    : mg::PluginProcessor ("Boomvale Bass Enhancer", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout BoomvaleBassEnhancerAudioProcessor::createParameterLayout()
{
    // Every parameter: interval 0.01, skew 1, JUCE's own texts.
    const auto parameter = [] (const juce::String& id, const juce::String& name, float start, float end, float defaultValue)
    {
        return mg::floatParameter (id, name, { start, end, 0.01f }, defaultValue);
    };

    mg::ParameterList parameters;
    // The order of these calls sets the parameter indices the host sees.
    parameters.push_back (parameter (intensityID, intensityName, 0.0f, 100.0f, 50.0f));
    parameters.push_back (parameter (freqID, freqName, 30.0f, 300.0f, 80.0f));
    parameters.push_back (parameter (gainID, gainName, -24.0f, 0.0f, 0.0f));
    return { parameters.begin(), parameters.end() };
}

void BoomvaleBassEnhancerAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    // The rate goes in as the host gave it; the exciter maps it to a usable one itself.
    exciter.prepare ({ sampleRate, (juce::uint32) maximumBlockSize, (juce::uint32) getTotalNumOutputChannels() });
}

void BoomvaleBassEnhancerAudioProcessor::updateParameters()
{
    // Only targets are stored here, so this may run while audio is being processed; the exciter
    // picks them up at its next block.
    exciter.intensity.setTarget (parameterValue (intensityID));
    exciter.freq.setTarget (parameterValue (freqID));
    exciter.gain.setTarget (parameterValue (gainID));
}

void BoomvaleBassEnhancerAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // A buffer can carry more channels than the plug-in has outputs: with four channels and two
    // outputs, only the first two are processed.
    const auto channels = juce::jmin (buffer.getNumChannels(), getTotalNumOutputChannels());
    if (channels <= 0)
        return;

    // The block refers to the buffer's own memory, so the result lands in place.
    auto block = juce::dsp::AudioBlock<float> (buffer).getSubsetChannelBlock (0, (size_t) channels);
    exciter.process (juce::dsp::ProcessContextReplacing<float> (block));
}

double BoomvaleBassEnhancerAudioProcessor::tailSeconds() const
{
    // The bass band, 24 dB up, then the harmonics band: at 30 Hz the two ring for a quarter second.
    const auto frequency = (double) parameterValue (freqID);
    // The bands run in series, so their ring times are added. At 80 Hz the first term covers 40 Hz
    // with the 24 dB boost, the second 80 Hz without it.
    return mg::ringDownSeconds (frequency / 2.0, BassExciter::bassQ, BassExciter::preGainDb)
         + mg::ringDownSeconds (frequency, BassExciter::harmonicsQ);
}

juce::AudioProcessorEditor* BoomvaleBassEnhancerAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new BoomvaleBassEnhancerAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new BoomvaleBassEnhancerAudioProcessor();
}
