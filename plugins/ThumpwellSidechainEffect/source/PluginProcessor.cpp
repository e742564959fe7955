/*
 * Ducks the signal with a tempo-synced gain curve while the host plays, and records input level
 * and gain for the editor. The constructor decodes the curves once, so a block just reads them.
 * Each block passes the input stage, is copied to a wet buffer, gets the curve on that copy and is
 * mixed back with the driven dry signal. The curve's phase runs on from block to block and
 * restarts at the offset when playback starts.
 */
#include "source/PluginProcessor.h"
#include "source/PluginEditor.h"
#include "dsp/ShapeTable.h"
#include "frame/dsp/HostTempo.h"
#include "frame/dsp/SampleRate.h"
#include "frame/processor/Parameters.h"
#include "BinaryData.h"

using namespace ThumpwellSidechainParameters;

namespace
{
    struct EmbeddedTable { const char* data; int size; };

    // The row number is the value of the shape parameter, so the order here must match the
    // editor's list of shape names.
    const std::array<EmbeddedTable, shapeCount> embeddedTables { {
        { BinaryData::Shape_Classic_wav, BinaryData::Shape_Classic_wavSize },
        { BinaryData::Shape_Punch_wav, BinaryData::Shape_Punch_wavSize },
        { BinaryData::Shape_Quick_wav, BinaryData::Shape_Quick_wavSize },
        { BinaryData::Shape_Short_wav, BinaryData::Shape_Short_wavSize },
        { BinaryData::Shape_Shorter_wav, BinaryData::Shape_Shorter_wavSize },
        { BinaryData::Shape_Tight_wav, BinaryData::Shape_Tight_wavSize },
        { BinaryData::Shape_Tighter_wav, BinaryData::Shape_Tighter_wavSize },
    } };
}

MGPluginAudioProcessor::MGPluginAudioProcessor()
    : mg::PluginProcessor ("Thumpwell Sidechain Effect", createParameterLayout())
{
    // Only WAV is ever embedded.
    formatManager.registerFormat (new juce::WavAudioFormat(), true);

    for (size_t i = 0; i < shapeTables.size(); ++i)
        loadShapeTable (formatManager, embeddedTables[i].data, (size_t) embeddedTables[i].size, shapeTables[i]);
}

mg::PluginProcessor::ParameterLayout MGPluginAudioProcessor::createParameterLayout()
{
    const auto range = [] (float start, float end, float interval) { return juce::NormalisableRange<float> (start, end, interval); };

    mg::ParameterList parameters;
    // Shape and rate are whole-number indexes. The default rate, 4, is a quarter note: 0.5 s at
    // 120 bpm.
    parameters.push_back (std::make_unique<juce::AudioParameterInt> (juce::ParameterID { shapeID, 1 }, shapeName, 0, shapeCount - 1, 0));
    parameters.push_back (std::make_unique<juce::AudioParameterInt> (juce::ParameterID { rateID, 1 }, rateName, 0, 6, 4));
    parameters.push_back (mg::floatParameter (offsetID, offsetName, range (0.0f, 360.0f, 1.0f), 0.0f));
    parameters.push_back (mg::floatParameter (inputID, inputName, range (-12.0f, 12.0f, 0.01f), 0.0f));
    parameters.push_back (mg::floatParameter (mixID, mixName, range (0.0f, 100.0f, 0.01f), 100.0f));
    parameters.push_back (mg::floatParameter (outputID, outputName, range (-12.0f, 12.0f, 0.01f), 0.0f));
    return { parameters.begin(), parameters.end() };
}

// Sizes the wet copy, which blocks fill without resizing it, so a block must not be longer than
// maximumBlockSize.
void MGPluginAudioProcessor::prepareProcessing (double sampleRate, int maximumBlockSize)
{
    // Phase, histories and the transport flags carry on across preparations.
    wet.setSize (juce::jmax (2, getTotalNumInputChannels(), getTotalNumOutputChannels()), maximumBlockSize);

    const auto usableRate = mg::usableSampleRate (sampleRate);
    inputGain.prepare (usableRate, rampSeconds);
    mixPercent.prepare (usableRate, rampSeconds);
    outputGain.prepare (usableRate, rampSeconds);
}

// Shape, rate and offset are stored as they are and take effect in the next block that reads them,
// while the three levels become targets that the smoothers glide to.
void MGPluginAudioProcessor::updateParameters()
{
    shape = parameterValue (shapeID);
    rate = parameterValue (rateID);
    offset = parameterValue (offsetID);
    inputGain.setTarget (parameterValue (inputID));
    mixPercent.setTarget (parameterValue (mixID));
    outputGain.setTarget (parameterValue (outputID));
}

void MGPluginAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    const auto numSamples = buffer.getNumSamples();
    const auto channels = juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels(), wet.getNumChannels());
    if (channels == 0)
        return;

    auto* const host = getPlayHead();
    const auto playing = mg::hostIsPlaying (host);

    // The input stage works in place before the copy is taken, so dry and wet both carry the input
    // gain and its soft clip.
    mg::driveFrames (buffer.getArrayOfWritePointers(), channels, numSamples, inputGain);
    for (int c = 0; c < channels; ++c)
        wet.copyFrom (c, 0, buffer, c, 0, numSamples);

    // Read before the curve is applied, so the display shows the level without ducking. Channel 0
    // stands for the block, and negative samples are recorded as 0.
    const auto* level = wet.getReadPointer (0);
    for (int n = 0; n < numSamples; ++n)
        inputRing.write (juce::jmax (0.0f, level[n]));
    // Must come before offerGain: this call claims the snapshot storage, and the gain call
    // completes the pair.
    displayLink.offerInput (inputRing);

    if (playing)
    {
        if (! wasPlaying)
            phaseStarted = false;
        applyCurve (channels, numSamples, mg::hostTempo (host));
    }
    else
    {
        phaseStarted = false;
        // A stopped transport shows as a gain history of zeros, although the audio itself passes
        // at full level.
        gainRing.clear();
    }
    displayLink.offerGain (gainRing);

    // While stopped, wet is still an exact copy of dry, so the mix setting makes no difference to
    // the sound.
    mg::mixFrames (buffer.getArrayOfWritePointers(), buffer.getArrayOfReadPointers(), wet.getArrayOfReadPointers(),
                   channels, numSamples, mixPercent, outputGain,
                   [] (float y, float gain) { return mg::driveStage (y, gain); });

    wasPlaying = playing;
}

void MGPluginAudioProcessor::applyCurve (int channels, int numSamples, double bpm)
{
    const auto& table = shapeTable ((int) shape);
    // An empty table leaves the wet copy unchanged, records no gain and does not start the phase.
    if (table.getNumSamples() == 0 || table.getNumChannels() == 0)
        return;

    const auto frames = (double) table.getNumSamples();
    // Table frames per output sample: 44100 frames over a 0.5 s cycle at 44.1 kHz give a step of
    // 2.
    const auto step = CurvePhase::increment (frames, CurvePhase::cycleSeconds (bpm, rate), getSampleRate());

    // The offset is read here alone, so turning it during playback moves nothing until the next
    // start. Of 44100 frames, 180 degrees starts at frame 22050.
    if (! phaseStarted)
    {
        phase.restart (offset, frames);
        phaseStarted = true;
    }

    auto* const* wetChannels = wet.getArrayOfWritePointers();
    for (int n = 0; n < numSamples; ++n)
    {
        // One gain serves the channels of a sample frame, which keeps their balance. It is read
        // before the phase advances, so the first sample gets the exact start position.
        const auto gain = shapeGainAt (table, phase.position());
        for (int c = 0; c < channels; ++c)
            wetChannels[c][n] *= gain;
        gainRing.write (gain);
        phase.advance (step, frames);
    }
}

juce::AudioProcessorEditor* MGPluginAudioProcessor::createEditor()
{
    return new MGPluginAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MGPluginAudioProcessor();
}
