/*
 * Puts the pitch engine and the drive, filter and mix stage behind the plug-in's processing calls.
 * A block is copied into `wet`, the engine shifts that copy in place, and the mix stage then takes
 * the untouched block and the copy together. The engine's latency ties the parts to each other:
 * preparation reports it to the host and also hands it to the mix stage, whose dry line delays by
 * the same amount. Until a preparation has made the engine, both processing paths stop early and
 * leave the input samples as they are.
 */
#include "source/PluginProcessor.h"
#include "dsp/ShifterControls.h"
#include "frame/dsp/FiniteSamples.h"
#include "frame/processor/Parameters.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"

using namespace TrillbugPitchShifterParameters;

// The three references bind to atomics held by `apvts`, a member of the base class, so it exists
// before they are initialised.
TrillbugPitchShifterAudioProcessor::TrillbugPitchShifterAudioProcessor()
    : mg::PluginProcessor ("Trillbug Pitch Shifter", createParameterLayout()),
      pitch (*apvts.getRawParameterValue (pitchID)),
      formant (*apvts.getRawParameterValue (formantID)),
      formantLink (*apvts.getRawParameterValue (formantLinkID))
{
    // The engine's latency at the usual rates, known to the host before the first preparation.
    setLatencySamples (static_cast<int> (RubberBandR3PitchShifter::latencyUpTo48kHz (44100)));
}

juce::String TrillbugPitchShifterAudioProcessor::offText (float value, int)
{
    // The cast truncates towards zero, so values on both sides of 0 read as OFF: -0.009 becomes
    // -0.9 and then 0, while 0.02 becomes 2 and is shown as "0.02".
    return static_cast<int> (value * 100.0f) == 0 ? juce::String ("OFF") : juce::String (value, 2);
}

float TrillbugPitchShifterAudioProcessor::offTextValue (const juce::String& text)
{
    // Only the exact capitals match here; other text is read as a number.
    return text == "OFF" ? 0.0f : mg::finiteTextValue (text);
}

mg::PluginProcessor::ParameterLayout TrillbugPitchShifterAudioProcessor::createParameterLayout()
{
    const auto range = [] (float start, float end) { return juce::NormalisableRange<float> (start, end, 0.01f); };
    // For the parameters whose range has 0 in the middle; drive and mix keep plain number texts.
    const auto offTexts = juce::AudioParameterFloatAttributes().withStringFromValueFunction (offText)
                                                               .withValueFromStringFunction (offTextValue);

    mg::ParameterList parameters;
    parameters.push_back (mg::floatParameter (pitchID, pitchName, range (-24.0f, 24.0f), 0.0f, offTexts));
    parameters.push_back (mg::floatParameter (formantID, formantName, range (-24.0f, 24.0f), 0.0f, offTexts));
    parameters.push_back (mg::boolParameter (formantLinkID, formantLinkName, true));
    parameters.push_back (mg::floatParameter (filterID, filterName, range (-100.0f, 100.0f), 0.0f, offTexts));
    parameters.push_back (mg::floatParameter (driveID, driveName, range (0.0f, 100.0f), 0.0f));
    parameters.push_back (mg::floatParameter (mixID, mixName, range (0.0f, 100.0f), 100.0f));
    return { parameters.begin(), parameters.end() };
}

void TrillbugPitchShifterAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    const auto inputs = getTotalNumInputChannels();
    const auto outputs = getTotalNumOutputChannels();

    // Frees the old engine before the new one is built, so the two never hold memory together. If
    // building throws, the pointer stays null and processing passes the input on.
    shifter.reset();
    // At least one channel, even for a layout without inputs.
    shifter = std::make_unique<RubberBandR3PitchShifter> (static_cast<int> (sampleRate), static_cast<size_t> (juce::jmax (1, inputs)),
                                                          &diagnostics);
    const auto latency = static_cast<int> (shifter->latency);
    // The host and the dry line must get the same figure, or the dry signal would no longer line
    // up with the shifted one.
    setLatencySamples (latency);

    driveFilterMix.prepare ({ sampleRate, static_cast<juce::uint32> (maximumBlockSize), static_cast<juce::uint32> (outputs) }, latency);
    // processAudio copies whole blocks in here without resizing, so a block must not exceed
    // `maximumBlockSize`.
    wet.setSize (juce::jmax (1, inputs, outputs), maximumBlockSize);
}

void TrillbugPitchShifterAudioProcessor::releaseResources()
{
    diagnosticsPrinter.printWaiting();
}

void TrillbugPitchShifterAudioProcessor::updateParameters()
{
    // Pitch, formant and link are missing here because processAudio reads them itself for each
    // block.
    driveFilterMix.filterSmoothed.setTarget (parameterValue (filterID));
    driveFilterMix.driveSmoothed.setTarget (parameterValue (driveID));
    driveFilterMix.mixSmoothed.setTarget (parameterValue (mixID));
}

void TrillbugPitchShifterAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    if (shifter == nullptr)
        return;

    const auto numSamples = buffer.getNumSamples();
    const auto channels = juce::jmin (buffer.getNumChannels(), wet.getNumChannels());
    // Can be fewer than `channels`, since the engine is built for the inputs and `wet` for the
    // larger of both counts. Channels past the engine's own stay as copied, and its port arrays
    // are not indexed past their end.
    const auto shiftedChannels = juce::jmin (channels, static_cast<int> (shifter->channelCount));

    // Must come before the engine runs: it overwrites `wet`, and `buffer` has to keep the dry
    // signal for the mix.
    for (int c = 0; c < channels; ++c)
        wet.copyFrom (c, 0, buffer, c, 0, numSamples);

    // Relaxed loads are enough, as each value stands alone and no other data is published through
    // it.
    auto controls = ShifterControls::from (pitch.load (std::memory_order_relaxed),
                                           formant.load (std::memory_order_relaxed),
                                           formantLink.load (std::memory_order_relaxed));
    // The ports point into the local `controls`, which has to outlive runBlock.
    shifter->octavesPort = &controls.octaves;
    shifter->semitonesPort = &controls.semitones;
    shifter->centsPort = &controls.cents;
    shifter->formantScalePort = &controls.formantScale;
    shifter->formantPreservePort = &controls.formantPreserve;

    // Input and output share one pointer, so the engine works in place.
    for (int c = 0; c < shiftedChannels; ++c)
        shifter->inputs[static_cast<size_t> (c)] = shifter->outputs[static_cast<size_t> (c)] = wet.getWritePointer (c);

    shifter->runBlock (static_cast<std::uint32_t> (numSamples));

    // `controls` dies with this call; clearing the ports keeps the engine from holding pointers
    // into a dead stack frame.
    shifter->octavesPort = shifter->semitonesPort = shifter->centsPort = nullptr;
    shifter->formantScalePort = shifter->formantPreservePort = nullptr;

    auto mainBlock = juce::dsp::AudioBlock<float> (buffer).getSubsetChannelBlock (0, static_cast<size_t> (channels));
    // `wet` is as long as the largest block, so it is cut to the length of this one.
    auto wetBlock = juce::dsp::AudioBlock<float> (wet).getSubsetChannelBlock (0, static_cast<size_t> (channels))
                                                      .getSubBlock (0, static_cast<size_t> (numSamples));
    driveFilterMix.process (juce::dsp::ProcessContextReplacing<float> (mainBlock),
                            juce::dsp::ProcessContextReplacing<float> (wetBlock));
}

void TrillbugPitchShifterAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    // Channels without an input may hold leftovers from the host and are silenced, even before the
    // first preparation.
    const auto inputs = juce::jmin (getTotalNumInputChannels(), buffer.getNumChannels());
    for (auto channel = inputs; channel < buffer.getNumChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    if (shifter == nullptr)
        return;

    // The dry line carries these samples on into the mix and the filters once the bypass ends.
    for (int c = 0; c < inputs; ++c)
        mg::replaceNonFiniteWithSilence (buffer.getWritePointer (c), buffer.getNumSamples());

    driveFilterMix.processBypassed (juce::dsp::AudioBlock<float> (buffer).getSubsetChannelBlock (0, static_cast<size_t> (inputs)));
}

double TrillbugPitchShifterAudioProcessor::tailSeconds() const
{
    // The output runs the latency behind the input, and the stretcher's windows smear the last of
    // the input over a while longer: measured at two octaves down, up to 0.12 s at 44.1 kHz and
    // above and up to 5300 samples at the lowest rates (0.66 s at 8 kHz). A fifth of a second, or
    // 8192 samples where that is longer, covers both.
    const auto rate = preparedSampleRate();
    // The two lengths meet at 40960 Hz: at 44.1 kHz 8192 samples last 0.186 s, so 0.2 s wins, and
    // at 8 kHz they last 1.024 s.
    const auto stretcherTailSeconds = juce::jmax (0.2, 8192.0 / rate);
    return getLatencySamples() / rate + stretcherTailSeconds;
}

juce::AudioProcessorEditor* TrillbugPitchShifterAudioProcessor::createEditor()
{
    return new TrillbugPitchShifterAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TrillbugPitchShifterAudioProcessor();
}
