/*
 * Connects the vibrato engine to the host as a plugin. The parameter layout defines the ranges,
 * and updateParameters() carries the current values into the engine as glide targets or plain
 * atomics. prepareProcessing() sizes the engine's ring, and processAudio() then runs each block
 * through it in place at the tempo vibratoTempo() settles on. The engine is the state these steps
 * share.
 */
#include "source/PluginProcessor.h"
#include "source/NoteNames.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/dsp/HostTempo.h"
#include "frame/processor/Parameters.h"

using namespace WandrelPitchVibratoParameters;

WandrelPitchVibratoAudioProcessor::WandrelPitchVibratoAudioProcessor()
    : mg::PluginProcessor ("Wandrel Pitch Vibrato Effect", createParameterLayout())
{
}

mg::PluginProcessor::ParameterLayout WandrelPitchVibratoAudioProcessor::createParameterLayout()
{
    const auto noteTexts = juce::AudioParameterFloatAttributes()
                               .withStringFromValueFunction ([] (float value, int) { return WandrelNoteNames::nameOf (value); })
                               .withValueFromStringFunction ([] (const juce::String& text) { return WandrelNoteNames::indexOf (text); });

    mg::ParameterList parameters;
    parameters.push_back (mg::floatParameter (vibratoID, vibratoName, { 0.2f, 50.0f, 0.01f }, 10.0f, mg::finiteTextAttributes(), 2));
    parameters.push_back (mg::boolParameter (syncID, syncName, true));
    // The range reaches 0 Hz, but the engine raises a free rate to at least 0.01 Hz, so at 0 the
    // sweep still creeps through one cycle in 100 seconds.
    parameters.push_back (mg::floatParameter (speedID, speedName, { 0.0f, 10.0f, 0.01f }, 1.0f));
    // Steps of 1 from 0 to 18 give 19 entries, which must stay in line with
    // VibratoEngine::numNotes and the name table.
    parameters.push_back (mg::floatParameter (speedSyncedID, speedSyncedName, { 0.0f, 18.0f, 1.0f }, 13.0f, noteTexts));
    parameters.push_back (mg::floatParameter (mixID, mixName, { 0.0f, 100.0f, 0.01f }, 100.0f));
    return { parameters.begin(), parameters.end() };
}

bool WandrelPitchVibratoAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    const auto input = layouts.getMainInputChannelSet(), output = layouts.getMainOutputChannelSet();

    return (input == mono && (output == mono || output == stereo)) || (input == stereo && output == stereo);
}

double WandrelPitchVibratoAudioProcessor::vibratoTempo (juce::AudioPlayHead* playHead)
{
    const auto bpm = mg::hostTempo (playHead);
    // A tempo of exactly 1000 already falls back, and so does NaN, because its comparison is
    // false.
    return bpm < 1000.0 ? bpm : mg::fallbackTempo;
}

void WandrelPitchVibratoAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    // The larger count matters for mono in with stereo out: with one ring the engine would leave
    // the second channel dry.
    engine.prepare (sampleRate, maximumBlockSize, juce::jmax (getTotalNumInputChannels(), getTotalNumOutputChannels()));
}

void WandrelPitchVibratoAudioProcessor::updateParameters()
{
    engine.depthMs.setTarget (juce::jlimit (0.2f, 50.0f, parameterValue (vibratoID)));
    engine.syncValue = parameterValue (syncID);
    engine.speedHz.setTarget (juce::jlimit (0.0f, 10.0f, parameterValue (speedID)));
    engine.syncedIndex = juce::jlimit (0.0f, 18.0f, parameterValue (speedSyncedID));
    engine.mixPercent.setTarget (juce::jlimit (0.0f, 100.0f, parameterValue (mixID)));
}

void WandrelPitchVibratoAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    // A mono input feeds both outputs.
    if (getTotalNumInputChannels() == 1 && getTotalNumOutputChannels() == 2 && buffer.getNumChannels() >= 2)
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());

    // Runs after the mono copy, since the engine overwrites channel 0 with the processed signal.
    engine.process (buffer, vibratoTempo (getPlayHead()));
}

double WandrelPitchVibratoAudioProcessor::tailSeconds() const
{
    // The read position lags the input by up to the depth.
    return parameterValue (vibratoID) / 1000.0 + shortTailSeconds;
}

juce::AudioProcessorEditor* WandrelPitchVibratoAudioProcessor::createEditor()
{
    // The host takes ownership of the returned editor and deletes it.
    return new WandrelPitchVibratoAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new WandrelPitchVibratoAudioProcessor();
}
