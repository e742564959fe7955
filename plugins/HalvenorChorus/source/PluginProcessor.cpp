/*
 * Connects the host to a single ChorusStage, which does the audio work. updateParameters() passes
 * the values on in the units of the parameter table, since the stage itself turns percent into
 * fractions. Preparation and processing both take their channel count from the total outputs, so
 * the two agree.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"
#include "frame/dsp/TailLength.h"

using namespace HalvenorChorusParameters;

HalvenorChorusAudioProcessor::HalvenorChorusAudioProcessor()
    : mg::PluginProcessor ("Halvenor Chorus", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout HalvenorChorusAudioProcessor::createParameterLayout()
{
    const auto range = [] (float start, float end) { return juce::NormalisableRange<float> (start, end, 0.01f); };

    mg::ParameterList parameters;
    parameters.push_back (mg::standardFloatParameter (rateID, rateName, range (0.1f, 5.0f), 0.6f));
    parameters.push_back (mg::standardFloatParameter (depthID, depthName, range (0.0f, 100.0f), 30.0f));
    // The lower limit equals the sweep at full depth: 10 ms of delay less 10 ms of sweep is 0 ms,
    // so the nominal delay does not go below zero.
    parameters.push_back (mg::standardFloatParameter (delayID, delayName, range (10.0f, 50.0f), 20.0f));
    // Stops at 90, which the stage turns into 0.9: below 1, so each echo fed back is smaller than
    // the one before and the tail dies away.
    parameters.push_back (mg::standardFloatParameter (feedbackID, feedbackName, range (0.0f, 90.0f), 0.0f));
    parameters.push_back (mg::standardFloatParameter (mixID, mixName, range (0.0f, 100.0f), 50.0f));
    parameters.push_back (mg::standardFloatParameter (inputID, inputName, range (-24.0f, 24.0f), 0.0f));
    parameters.push_back (mg::standardFloatParameter (outputID, outputName, range (-24.0f, 24.0f), 0.0f));
    return { parameters.begin(), parameters.end() };
}

void HalvenorChorusAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    chorusStage.prepare ({ sampleRate, (juce::uint32) maximumBlockSize, (juce::uint32) getTotalNumOutputChannels() });
}

void HalvenorChorusAudioProcessor::updateParameters()
{
    chorusStage.setRate (parameterValue (rateID));
    chorusStage.setDepth (parameterValue (depthID));
    chorusStage.setDelay (parameterValue (delayID));
    chorusStage.setFeedback (parameterValue (feedbackID));
    chorusStage.setMix (parameterValue (mixID));
    chorusStage.setInputGain (parameterValue (inputID));
    chorusStage.setOutputGain (parameterValue (outputID));
}

void HalvenorChorusAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    chorusStage.process (buffer, getTotalNumOutputChannels());
}

double HalvenorChorusAudioProcessor::tailSeconds() const
{
    // The voice's line feeds its output back: the longest pass is the centre delay plus the sweep
    // (10 ms at full depth). The soft clip keeps the line's input within full scale; the output
    // gain raises what is left of it.
    const auto longestPassSeconds = (parameterValue (delayID) + 10.0f * parameterValue (depthID) / 100.0f) / 1000.0;
    // With the defaults, a 20 ms delay and 30 % depth give 20 + 3 = 23 ms, passed as 0.023 s. An
    // output gain below 0 dB counts as 0 dB, so turning the output down does not shorten the tail.
    return mg::feedbackTailSeconds (longestPassSeconds, parameterValue (feedbackID) / 100.0,
                                    juce::jmax (0.0f, parameterValue (outputID)))
         + shortTailSeconds;
}

juce::AudioProcessorEditor* HalvenorChorusAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor.
    return new HalvenorChorusAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The plug-in wrapper calls this for a new instance and owns the result.
    return new HalvenorChorusAudioProcessor();
}
