/*
 * Declares the bitcrusher's processor, which adds a parameter layout, an editor and a single audio
 * stage to the shared plugin base.
 */
#pragma once

#include "dsp/BitcrusherStage.h"
#include "frame/processor/PluginProcessor.h"

class GrittlebyVocalBitCrusherPluginAudioProcessor : public mg::PluginProcessor
{
public:
    GrittlebyVocalBitCrusherPluginAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /* Static because the constructor calls it for the base class's argument, before any member
       exists. */
    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    BitcrusherStage bitcrusherStage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrittlebyVocalBitCrusherPluginAudioProcessor)
};
