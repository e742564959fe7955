/*
 * Connects the host's parameters and audio callbacks to the formant filter chain.
 * updateParameters() passes parameter values on as smoother targets, and processAudio() runs the
 * chain, which glides towards them. The chain is sized in prepareProcessing(), which has to run
 * before any audio. The reported tail is worked out from the parameters, not from the smoothers.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"
#include "frame/dsp/TailLength.h"

using namespace MorphaluneFormantFilterParameters;

MorphaluneFormantFilterAudioProcessor::MorphaluneFormantFilterAudioProcessor()
    : mg::PluginProcessor ("Morphalune Formant Filter", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout MorphaluneFormantFilterAudioProcessor::createParameterLayout()
{
    // Each parameter moves in steps of 0.01 of its own unit.
    const auto range = [] (float start, float end) { return juce::NormalisableRange<float> (start, end, 0.01f); };

    mg::ParameterList parameters;
    parameters.push_back (mg::standardFloatParameter (widthID, widthName, range (4.0f, 10.0f), 5.0f));
    parameters.push_back (mg::standardFloatParameter (mixID, mixName, range (0.0f, 100.0f), 100.0f));
    parameters.push_back (mg::standardFloatParameter (inputID, inputName, range (-24.0f, 24.0f), 0.0f));
    // With all three vowels at 0 by default, the engine uses A's formants with no extra gain.
    parameters.push_back (mg::standardFloatParameter (aVowelID, aVowelName, range (0.0f, 100.0f), 0.0f));
    parameters.push_back (mg::standardFloatParameter (eeVowelID, eeVowelName, range (0.0f, 100.0f), 0.0f));
    parameters.push_back (mg::standardFloatParameter (uVowelID, uVowelName, range (0.0f, 100.0f), 0.0f));
    parameters.push_back (mg::standardFloatParameter (outputID, outputName, range (-24.0f, 24.0f), 0.0f));
    return { parameters.begin(), parameters.end() };
}

void MorphaluneFormantFilterAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    // The wider of the two layouts sets the size, so the wet copy has room for every channel
    // processed later.
    chain.prepare (sampleRate, maximumBlockSize, juce::jmax (getTotalNumInputChannels(), getTotalNumOutputChannels()));
}

void MorphaluneFormantFilterAudioProcessor::updateParameters()
{
    // Values go over in parameter units; the engine itself turns per cent into fractions.
    chain.engine.width.setTarget (parameterValue (widthID));
    chain.engine.aAmount.setTarget (parameterValue (aVowelID));
    chain.engine.eeAmount.setTarget (parameterValue (eeVowelID));
    chain.engine.uAmount.setTarget (parameterValue (uVowelID));
    chain.inputDb.setTarget (parameterValue (inputID));
    chain.outputDb.setTarget (parameterValue (outputID));
    chain.mixPercent.setTarget (parameterValue (mixID));
}

void MorphaluneFormantFilterAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    chain.process (buffer, getTotalNumOutputChannels());
}

double MorphaluneFormantFilterAudioProcessor::tailSeconds() const
{
    // The first formant's band-pass rings longest, the narrower the longer, and no vowel's first
    // formant lies lower than EE's; the strongest vowel raises the formants by up to 30 dB and the
    // output gain raises what is left of them.
    using Engine = FormantFilterEngine;
    // With the present tables this is EE's 270 Hz, against 660 and 300.
    const auto lowest = juce::jmin (Engine::vowelA[0], Engine::vowelEE[0], Engine::vowelU[0]);
    const auto strongest = juce::jmax (parameterValue (aVowelID), parameterValue (eeVowelID), parameterValue (uVowelID)) / 100.0f;
    // Only a boost lengthens the tail: a vowel at 100 % with +6 dB output gives 36 dB, while -10
    // dB output leaves it at 30.
    const auto gainDb = 30.0f * strongest + juce::jmax (0.0f, parameterValue (outputID));
    return mg::ringDownSeconds (lowest, parameterValue (widthID), gainDb) + shortTailSeconds;
}

juce::AudioProcessorEditor* MorphaluneFormantFilterAudioProcessor::createEditor()
{
    // The caller takes ownership of the editor and deletes it.
    return new MorphaluneFormantFilterAudioProcessorEditor (*this, apvts);
}

// JUCE's plugin wrappers call this to create an instance, which they then own.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MorphaluneFormantFilterAudioProcessor();
}
