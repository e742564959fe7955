/*
 * Declares the equaliser's processor, which joins the shared plug-in base to one filter bank: the
 * private overrides set the bank up, hand it its targets, run it on the audio and estimate its
 * tail from the same parameters.
 */
#pragma once

#include "dsp/BandFilterBank.h"
#include "frame/processor/PluginProcessor.h"

class PlumerinEQAudioProcessor : public mg::PluginProcessor
{
public:
    PlumerinEQAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

    /** The band parameter IDs, in band order. */
    static const std::array<juce::String, BandFilterBank::numBands>& bandParameterIDs();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    BandFilterBank bank;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlumerinEQAudioProcessor)
};
