/*
 * Connects the host to the delay engine: it defines the parameters, passes their values on as
 * targets and runs each block in place at the host's tempo. The tempo of a block is also stored,
 * because the tail length is worked out from it outside the audio callback.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/NoteLengths.h"
#include "frame/dsp/TailLength.h"
#include "frame/processor/Parameters.h"

using namespace SlowmireDelayParameters;

SlowmireDelayAudioProcessor::SlowmireDelayAudioProcessor()
    : mg::PluginProcessor ("Slowmire Delay", createParameterLayout())
{
}

// Runs while the base class is being constructed, before the engine exists, so it has to stay
// static and touch no member.
mg::PluginProcessor::ParameterLayout SlowmireDelayAudioProcessor::createParameterLayout()
{
    // The skew of 0.3 gives the low frequencies most of the travel: the middle of the knob is 20 +
    // 19980 x 0.5^(1/0.3), about 2 kHz.
    const juce::NormalisableRange<float> cutRange (20.0f, 20000.0f, 1.0f, 0.3f);

    mg::ParameterList parameters;
    // Has no step, so values between notes occur and are truncated by their readers; note 18 is
    // reached only at the very top.
    parameters.push_back (mg::floatParameter (timeID, timeName, { 0.0f, 18.0f }, 11.0f));
    parameters.push_back (mg::floatParameter (feedbackID, feedbackName, { -24.0f, 0.0f, 0.01f }, -6.0f));
    parameters.push_back (mg::boolParameter (pingPongID, pingPongName, false));
    parameters.push_back (mg::floatParameter (lowCutID, lowCutName, cutRange, 20.0f));
    parameters.push_back (mg::floatParameter (highCutID, highCutName, cutRange, 20000.0f));
    parameters.push_back (mg::floatParameter (mixID, mixName, { 0.0f, 100.0f, 0.01f }, 100.0f));
    return { parameters.begin(), parameters.end() };
}

void SlowmireDelayAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    // At least one channel is prepared, even when the layout has no outputs.
    engine.prepare ({ sampleRate, (juce::uint32) maximumBlockSize, (juce::uint32) juce::jmax (1, getTotalNumOutputChannels()) });
}

void SlowmireDelayAudioProcessor::updateParameters()
{
    engine.noteIndex.setTarget (parameterValue (timeID));
    engine.feedbackDb.setTarget (parameterValue (feedbackID));
    // The switch is not smoothed, unlike the other five values.
    engine.pingPongOn = parameterValue (pingPongID) != 0.0f;
    engine.lowCutHz.setTarget (parameterValue (lowCutID));
    engine.highCutHz.setTarget (parameterValue (highCutID));
    engine.mixPercent.setTarget (parameterValue (mixID));
}

void SlowmireDelayAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    const auto tempo = mg::hostTempo (getPlayHead());
    lastTempo = tempo;
    const auto bpm = static_cast<float> (tempo);
    juce::dsp::AudioBlock<float> block (buffer);
    engine.process (juce::dsp::ProcessContextReplacing<float> (block), bpm);
}

double SlowmireDelayAudioProcessor::tailSeconds() const
{
    // Each pass through the line takes the delay time (at the tempo of the last block, 120 bpm
    // before the first) and multiplies the echo by the feedback gain. In ping-pong the line takes
    // the left side and half the right, up to 1.5 times full scale. The cuts filter the echoes on
    // their way out: their own ringing follows the last one.
    const auto note = juce::jlimit (0, DelayEngine::numNotes - 1, static_cast<int> (parameterValue (timeID)));
    // Takes the same 2-second limit as the line: one bar at 60 bpm would be 4 s and counts as 2 s.
    const auto delaySeconds = juce::jmin ((double) DelayEngine::maxDelaySeconds, mg::NoteLengths::inSeconds (note, lastTempo.load()));
    // About 3.5 dB in ping-pong, the level by which the echoes may start above full scale.
    const auto inputDb = parameterValue (pingPongID) != 0.0f ? 20.0 * std::log10 (1.5) : 0.0;
    const auto cutTail = [this] (const juce::String& id)
    {
        return mg::ringDownSeconds (parameterValue (id), mg::butterworthQ);
    };

    // At 0 dB feedback the first term is infinite, and the sum stays so.
    return mg::feedbackTailSeconds (delaySeconds, mg::gainFromDecibels ((double) parameterValue (feedbackID)), inputDb)
         + cutTail (lowCutID) + cutTail (highCutID);
}

juce::AudioProcessorEditor* SlowmireDelayAudioProcessor::createEditor()
{
    // The caller owns the editor, which refers to this processor and its parameter tree and must
    // be deleted before them.
    return new SlowmireDelayAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SlowmireDelayAudioProcessor();
}
