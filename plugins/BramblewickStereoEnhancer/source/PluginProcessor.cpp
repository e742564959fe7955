#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"
#include "frame/dsp/TailLength.h"

using namespace BramblewickStereoEnhancerParameters;

BramblewickStereoEnhancerAudioProcessor::BramblewickStereoEnhancerAudioProcessor()
    : mg::PluginProcessor ("Bramblewick Stereo Enhancer", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout BramblewickStereoEnhancerAudioProcessor::createParameterLayout()
{
    mg::ParameterList parameters;
    // The widener does not limit this value itself; 100 to 300 is what keeps its amount t within 0
    // to 1.
    parameters.push_back (mg::floatParameter (widenessID, widenessName, { 100.0f, 300.0f, 0.01f }, 100.0f));
    parameters.push_back (mg::floatParameter (lowBypassID, lowBypassName, { 10.0f, 800.0f, 0.01f }, 10.0f));
    // Beyond 50 either way the widener's attenuation would fall below 0 and invert the side.
    parameters.push_back (mg::floatParameter (panID, panName, { -50.0f, 50.0f, 1.0f }, 0.0f));
    parameters.push_back (mg::boolParameter (checkMonoID, checkMonoName, false));
    return { parameters.begin(), parameters.end() };
}

void BramblewickStereoEnhancerAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    widener.prepare ({ sampleRate, (juce::uint32) maximumBlockSize, (juce::uint32) getTotalNumOutputChannels() });
}

void BramblewickStereoEnhancerAudioProcessor::updateParameters()
{
    // Only targets are written here; the widener takes them at the start of its next block.
    widener.wideness.setTarget (parameterValue (widenessID));
    widener.lowBypass.setTarget (parameterValue (lowBypassID));
    widener.pan.setTarget (parameterValue (panID));
    widener.checkMonoTarget = parameterValue (checkMonoID) != 0.0f;
}

void BramblewickStereoEnhancerAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // The buffer can hold more channels than there are outputs; the extra ones are left alone.
    const auto channels = juce::jmin (buffer.getNumChannels(), getTotalNumOutputChannels());
    if (channels <= 0)
        return;

    // The block refers to the buffer's own samples, so nothing has to be copied back.
    auto block = juce::dsp::AudioBlock<float> (buffer).getSubsetChannelBlock (0, (size_t) channels);
    widener.process (juce::dsp::ProcessContextReplacing<float> (block));
}

double BramblewickStereoEnhancerAudioProcessor::tailSeconds() const
{
    // Only a wideness above 100 % adds the widening path: the high-passed mono sum (Butterworth, down
    // to 10 Hz, where it rings longest), delayed by up to 15 ms.
    if (parameterValue (widenessID) <= 100.0f)
        return shortTailSeconds;

    return mg::ringDownSeconds (parameterValue (lowBypassID), mg::butterworthQ)
         + StereoWidener::maxDelaySeconds + shortTailSeconds;
}

juce::AudioProcessorEditor* BramblewickStereoEnhancerAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new BramblewickStereoEnhancerAudioProcessorEditor (*this, apvts);
}

// The function JUCE's plugin wrappers call for a new instance, which the caller then owns.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new BramblewickStereoEnhancerAudioProcessor();
}
