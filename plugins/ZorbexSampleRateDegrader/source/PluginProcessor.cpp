/*
 * Turns the degrade percentage into the ratio at which the degrader treats the audio.
 * updateParameters() hands the percentage to a smoother, and processAudio() reads it back, once
 * for a block at rest or once per sample frame during a ramp. prepareProcessing() has to come
 * first, since it sizes the ratio storage and the degrader.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/dsp/SampleRate.h"
#include "frame/processor/Parameters.h"

using namespace ZorbexDegraderParameters;

MGPluginAudioProcessor::MGPluginAudioProcessor()
    : mg::PluginProcessor ("Zorbex Sample Rate Degrader", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout MGPluginAudioProcessor::createParameterLayout()
{
    mg::ParameterList parameters;
    // The default of 100 gives a ratio of 1.0, which passes the signal unchanged.
    parameters.push_back (mg::floatParameter (degradeID, degradeName, juce::NormalisableRange<float> (1.0f, 100.0f, 0.1f), 100.0f));
    return { parameters.begin(), parameters.end() };
}

void MGPluginAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    // Ramp and crossfade are derived from the same rate, so they last equally long: 960 samples at
    // 48000 Hz.
    const auto rate = mg::usableSampleRate (sampleRate);
    degradePercent.prepare (rate, rampSeconds);
    ratios.assign ((size_t) maximumBlockSize, 1.0);
    degrader.prepare (maximumBlockSize, static_cast<int> (std::floor (rampSeconds * rate)));
}

void MGPluginAudioProcessor::updateParameters()
{
    degradePercent.setTarget (parameterValue (degradeID));
}

void MGPluginAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    const auto channels = getTotalNumOutputChannels();
    degradePercent.beginBlock();

    if (! degradePercent.isRamping())
    {
        degrader.process (buffer, channels, (double) degradePercent.current() / 100.0);
        return;
    }

    const auto numSamples = juce::jmin (buffer.getNumSamples(), (int) ratios.size());
    for (int n = 0; n < numSamples; ++n)
        ratios[(size_t) n] = (double) degradePercent.next() / 100.0;

    // The fade follows the destination: on a glide from 100 to 50 it is 0.5 from the start, while
    // the first ratios are still above 0.99.
    degrader.process (buffer, channels, ratios.data(), (double) degradePercent.destination() / 100.0);
}

double MGPluginAudioProcessor::tailSeconds() const
{
    // The interpolators lag the kept samples by a few of them, and a kept sample comes every
    // 1 / ratio input samples.
    constexpr double keptSamplesBehind = 8.0;
    // At 1 per cent this gives 8 / 0.01 = 800 input samples, about 17 ms at 48000 Hz. The lower
    // bound keeps the divisor above zero.
    const auto ratio = juce::jmax (0.01, parameterValue (degradeID) / 100.0);
    return keptSamplesBehind / ratio / preparedSampleRate() + shortTailSeconds;
}

juce::AudioProcessorEditor* MGPluginAudioProcessor::createEditor()
{
    return new MGPluginAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MGPluginAudioProcessor();
}
