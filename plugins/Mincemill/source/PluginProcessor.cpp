/*
 * Drives each block in place, gates a copy of it held in wet, and mixes the two back over the
 * block. The preparation step must run first, since it allocates wet and gives the smoothers their
 * rate. Parameter updates only set targets and the note index, which the next processed blocks act
 * on. The parameter list built here also fixes the ranges and indices that the editor converts to
 * and from.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/dsp/HostTempo.h"
#include "frame/dsp/SampleRate.h"
#include "frame/processor/Parameters.h"

using namespace MincemillParameters;

namespace
{
    /** The suite's standard number text with a unit; typed text is read as its leading number. */
    juce::AudioParameterFloatAttributes levelText (const juce::String& suffix)
    {
        // The suffix is captured by value because the parameter keeps this function long after the
        // call returns. The unnamed int, a maximum length, is ignored.
        return juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction ([suffix] (float value, int) { return mg::standardValueToText (value) + suffix; })
            .withValueFromStringFunction ([] (const juce::String& text) { return mg::finiteTextValue (text); });
    }
}

// The layout is needed to construct the base class, before this object's own members exist, so
// createParameterLayout is static.
MincemillAudioProcessor::MincemillAudioProcessor()
    : mg::PluginProcessor ("Mincemill", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout MincemillAudioProcessor::createParameterLayout()
{
    // The order of the names matters: the position of a choice is the index that updateParameters
    // hands to the gate and the editor looks up.
    juce::StringArray noteNames;
    for (const auto* name : mg::NoteLengths::names)
        noteNames.add (name);

    // Values snap to steps of 0.01, so 3.456 becomes 3.46.
    const auto range = [] (float start, float end) { return juce::NormalisableRange<float> (start, end, 0.01f); };

    mg::ParameterList parameters;
    parameters.push_back (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { timeID, 1 }, timeName,
                                                                        noteNames, defaultTimeIndex));
    parameters.push_back (mg::floatParameter (inputID, inputName, range (-24.0f, 24.0f), 0.0f, levelText (" dB")));
    parameters.push_back (mg::floatParameter (mixID, mixName, range (0.0f, 100.0f), 100.0f, levelText (" %")));
    parameters.push_back (mg::floatParameter (outputID, outputName, range (-24.0f, 24.0f), 0.0f, levelText (" dB")));
    // The layout moves the pointers out of the list and takes ownership of the parameters.
    return { parameters.begin(), parameters.end() };
}

void MincemillAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    gate.prepare (sampleRate);
    // Allocating here keeps allocation out of processAudio, whose view of this memory relies on
    // blocks no longer than maximumBlockSize.
    wet.setSize (juce::jmax (2, getTotalNumOutputChannels()), maximumBlockSize);

    // The ramps are counted in frames of this rate: 0.02 s at 44100 Hz is 882.
    const auto rate = mg::usableSampleRate (sampleRate);
    inputGain.prepare (rate, rampSeconds);
    mixPercent.prepare (rate, rampSeconds);
    outputGain.prepare (rate, rampSeconds);
}

void MincemillAudioProcessor::updateParameters()
{
    // A gate cycle already running keeps its length; the new note value counts from the next one.
    gate.rateIndex = static_cast<int> (parameterValue (timeID));
    inputGain.setTarget (parameterValue (inputID));
    mixPercent.setTarget (parameterValue (mixID));
    outputGain.setTarget (parameterValue (outputID));
}

void MincemillAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // The gate treats a tempo too fast for a whole-sample cycle as 120 bpm.
    const auto tempo = mg::hostTempo (getPlayHead());
    // The smallest count bounds every channel access below, including the view of wet. Any further
    // channels of the buffer are left as they are.
    const auto numChannels = juce::jmin (buffer.getNumChannels(), getTotalNumOutputChannels(), wet.getNumChannels());
    const auto numSamples = buffer.getNumSamples();

    // The gain comes before the copy, so the dry and the gated signal are both driven.
    mg::driveFrames (buffer.getArrayOfWritePointers(), numChannels, numSamples, inputGain);

    // The gated copy lives in the prepared buffer; this view of it has the block's length.
    juce::AudioBuffer<float> gated (wet.getArrayOfWritePointers(), numChannels, numSamples);
    for (int channel = 0; channel < numChannels; ++channel)
        gated.copyFrom (channel, 0, buffer, channel, 0, numSamples);

    // While the host is stopped the gate passes its input unchanged, so both sides of the mix are
    // then equal.
    gate.process (gated, tempo, mg::hostIsPlaying (getPlayHead()));

    mixAndOutput (buffer, gated, numChannels);
}

void MincemillAudioProcessor::mixAndOutput (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& gated, int numChannels)
{
    const auto attenuation = std::pow (10.0f, -0.15f); // 3 dB down, at every setting

    // The buffer is both the dry input and the destination. Clipping follows the gain and the
    // factor of about 0.708: a mixed sample of 0.5 with a gain of 2 enters the clipper as 0.708.
    mg::mixFrames (buffer.getArrayOfWritePointers(), buffer.getArrayOfReadPointers(), gated.getArrayOfReadPointers(),
                   numChannels, buffer.getNumSamples(), mixPercent, outputGain,
                   [attenuation] (float y, float gain) { return mg::softClipAndLimit (gain * y * attenuation); });
}

juce::AudioProcessorEditor* MincemillAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor, which keeps references to this processor's state
    // and so must be deleted first.
    return new MincemillAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MincemillAudioProcessor();
}
