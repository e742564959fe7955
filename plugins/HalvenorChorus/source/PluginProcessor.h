/*
 * Passes the host's preparation, parameter updates, audio and tail query to one ChorusStage held
 * by value.
 */
#pragma once

#include "dsp/ChorusStage.h"
#include "frame/processor/PluginProcessor.h"

class HalvenorChorusAudioProcessor : public mg::PluginProcessor
{
public:
    HalvenorChorusAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /* Static because the constructor calls it for the base class's argument, before this object's
       own members exist. */
    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    ChorusStage chorusStage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HalvenorChorusAudioProcessor)
};
