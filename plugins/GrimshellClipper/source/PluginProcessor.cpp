/*
 * Declares the clipper's four parameters and runs the audio through the clipper stage, either
 * directly or between an upsampling and a downsampling pass. prepareProcessing() builds an
 * oversampler for each factor in advance, so changing the choice during playback only picks
 * another one and allocates nothing. updateParameters() hands gain, output and slope to the stage
 * as targets, while processAudio() reads the oversampling choice itself from the parameter's
 * atomic.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/ParameterTexts.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"

using namespace GrimshellClipperParameters;

// The base class builds apvts first, so the reference to the raw oversampling value can be bound
// here and read later without a lookup by ID.
GrimshellClipperAudioProcessor::GrimshellClipperAudioProcessor()
    : mg::PluginProcessor ("Grimshell Clipper", createParameterLayout()),
      oversamplingChoice (*apvts.getRawParameterValue (oversamplingID))
{
}

mg::PluginProcessor::ParameterLayout GrimshellClipperAudioProcessor::createParameterLayout()
{
    using namespace GrimshellClipperTexts;
    using Attributes = juce::AudioParameterFloatAttributes;

    const auto decibels = Attributes().withStringFromValueFunction (decibelText).withValueFromStringFunction (decibelValue);
    const auto slope = Attributes().withStringFromValueFunction (slopeText).withValueFromStringFunction (slopeValue);
    const auto choice = Attributes().withStringFromValueFunction (oversamplingText).withValueFromStringFunction (oversamplingValue);

    mg::ParameterList parameters;
    parameters.push_back (mg::floatParameter (gainID, gainName, { -24.0f, 24.0f, 0.01f }, 0.0f, decibels));
    parameters.push_back (mg::floatParameter (outputID, outputName, { -24.0f, 6.0f, 0.01f }, 0.0f, decibels));
    parameters.push_back (mg::floatParameter (slopeID, slopeName, { 0.0f, 1.0f, 0.01f }, 0.5f, slope));
    // Steps of 1 keep the value on a whole index. An unknown name converts to 5, which the range
    // holds to 4, "16x".
    parameters.push_back (mg::floatParameter (oversamplingID, oversamplingName, { 0.0f, 4.0f, 1.0f }, 0.0f, choice));
    return { parameters.begin(), parameters.end() };
}

void GrimshellClipperAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    // Recreated on every preparation, with cleared filters, for blocks of up to the prepared size.
    oversampledChannels = static_cast<size_t> (juce::jmax (1, getTotalNumOutputChannels()));
    for (size_t stages = 1; stages <= oversamplers.size(); ++stages)
    {
        // The factor is 2 to the power of the stages: 3 stages sit at index 2 and run at 8 times
        // the rate.
        auto& oversampler = oversamplers[stages - 1];
        oversampler.reset();
        oversampler = std::make_unique<juce::dsp::Oversampling<float>> (
            oversampledChannels, stages, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR, true, false);
        oversampler->initProcessing (static_cast<size_t> (maximumBlockSize));
    }

    // The oversampling filters' own delay is not reported, whatever the choice.
    setLatencySamples (0);
    clipperStage.prepare (sampleRate);
}

void GrimshellClipperAudioProcessor::updateParameters()
{
    clipperStage.gainDb.setTarget (parameterValue (gainID));
    clipperStage.outputDb.setTarget (parameterValue (outputID));
    clipperStage.slope.setTarget (parameterValue (slopeID));
}

void GrimshellClipperAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // A buffer may have more channels than the oversamplers were built for; the extra ones are
    // left untouched.
    const auto channels = juce::jmin (static_cast<size_t> (buffer.getNumChannels()), oversampledChannels);
    auto block = juce::dsp::AudioBlock<float> (buffer).getSubsetChannelBlock (0, channels);

    const auto choice = static_cast<int> (oversamplingChoice.load (std::memory_order_relaxed));
    // The limit keeps the index inside the table whatever value was loaded.
    const auto mode = oversamplingModes[(size_t) juce::jlimit (0, (int) oversamplingModes.size() - 1, choice)];

    if (mode == 0)
    {
        clipperStage.process (juce::dsp::ProcessContextReplacing<float> (block));
        return;
    }

    auto& oversampler = *oversamplers[(size_t) mode - 1];
    auto up = oversampler.processSamplesUp (block);
    // Works in place on the oversampler's own buffer, which processSamplesDown() then filters back
    // into the block. The second argument is the factor, so mode 3 passes 8, and the stage can
    // time its ramps in host frames.
    clipperStage.process (juce::dsp::ProcessContextReplacing<float> (up), 1 << mode);
    oversampler.processSamplesDown (block);
}

juce::AudioProcessorEditor* GrimshellClipperAudioProcessor::createEditor()
{
    return new GrimshellClipperAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new GrimshellClipperAudioProcessor();
}
