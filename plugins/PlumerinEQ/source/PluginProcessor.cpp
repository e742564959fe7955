/*
 * Connects the seven parameters of the equaliser to its filter bank and reports how long the
 * filters ring on. Values travel by index: bandParameterIDs() lists the IDs, and
 * updateParameters() sends entry i to band i as a target, which processAudio() approaches
 * gradually while it filters the buffer in place. prepareProcessing() restarts the bank with its
 * gains already at their targets.
 */
#include "source/PluginProcessor.h"
#include "source/Parameters.h"
#include "source/PluginEditor.h"
#include "frame/processor/Parameters.h"
#include "frame/dsp/TailLength.h"

using namespace PlumerinEQParameters;

PlumerinEQAudioProcessor::PlumerinEQAudioProcessor()
    : mg::PluginProcessor ("Plumerin EQ", createParameterLayout())
{
}

const std::array<juce::String, BandFilterBank::numBands>& PlumerinEQAudioProcessor::bandParameterIDs()
{
    // The order must match BandFilterBank's tables, since the position is the band number: entry 0
    // gets the 10 Hz band-pass and entry 6 the 7 kHz high-pass.
    static const std::array<juce::String, BandFilterBank::numBands> ids {
        subID, band40HzID, band160HzID, band650HzID, band2500HzID, midAirID, highAirID
    };
    return ids;
}

mg::PluginProcessor::ParameterLayout PlumerinEQAudioProcessor::createParameterLayout()
{
    // At 3 dB per unit, the bands span -15 to +15 dB in 1.5 dB steps and the air bands 0 to 30 dB,
    // plus the high-pass's fixed 3 dB.
    const juce::NormalisableRange<float> bandRange (-5.0f, 5.0f, 0.5f);
    const juce::NormalisableRange<float> airRange (0.0f, 10.0f, 0.5f);

    mg::ParameterList parameters;
    parameters.push_back (mg::floatParameter (subID, subName, bandRange, 0.0f));
    parameters.push_back (mg::floatParameter (band40HzID, band40HzName, bandRange, 0.0f));
    parameters.push_back (mg::floatParameter (band160HzID, band160HzName, bandRange, 0.0f));
    parameters.push_back (mg::floatParameter (band650HzID, band650HzName, bandRange, 0.0f));
    parameters.push_back (mg::floatParameter (band2500HzID, band2500HzName, bandRange, 0.0f));
    parameters.push_back (mg::floatParameter (midAirID, midAirName, airRange, 0.0f));
    parameters.push_back (mg::floatParameter (highAirID, highAirName, airRange, 0.0f));
    return { parameters.begin(), parameters.end() };
}

void PlumerinEQAudioProcessor::prepareProcessing (double sampleRate, int)
{
    bank.prepare (sampleRate);
}

void PlumerinEQAudioProcessor::updateParameters()
{
    const auto& ids = bandParameterIDs();
    for (size_t band = 0; band < ids.size(); ++band)
        bank.setTarget ((int) band, parameterValue (ids[band]));
}

void PlumerinEQAudioProcessor::processAudio (juce::AudioBuffer<float>& buffer)
{
    bank.process (buffer, getTotalNumOutputChannels());
}

double PlumerinEQAudioProcessor::tailSeconds() const
{
    // The 10 Hz sub band rings longest, the more the higher its gain, and then on through the
    // 40 Hz band's overlap filter.
    using Bank = BandFilterBank;
    const auto bandTail = [this] (int band)
    {
        // A value of 5 gives 15 dB here. offsetsDb is left out, which holds only for bands whose
        // offset is 0, as it is for bands 0 and 1.
        return mg::ringDownSeconds (Bank::frequencies[(size_t) band], Bank::qualities[(size_t) band],
                                    Bank::dbPerUnit * parameterValue (bandParameterIDs()[(size_t) band]));
    };
    return bandTail (0) + bandTail (1);
}

juce::AudioProcessorEditor* PlumerinEQAudioProcessor::createEditor()
{
    return new PlumerinEQAudioProcessorEditor (*this, apvts);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PlumerinEQAudioProcessor();
}
