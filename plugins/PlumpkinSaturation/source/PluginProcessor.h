/*
 * Declares the saturation processor, which owns one SaturationStage and overrides the base class's
 * hooks to prepare it, feed it parameters and run it.
 */
#pragma once

#include "dsp/SaturationStage.h"
#include "frame/processor/PluginProcessor.h"

class PlumpkinVocalSaturationPluginAudioProcessor : public mg::PluginProcessor
{
public:
    PlumpkinVocalSaturationPluginAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /* Static because the constructor calls it for the base class's argument, before this object's
       own members exist. */
    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    SaturationStage saturationStage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlumpkinVocalSaturationPluginAudioProcessor)
};
