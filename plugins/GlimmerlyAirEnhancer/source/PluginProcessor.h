/*
 * Declares the processor, which holds one exciter and overrides the base class's hooks for
 * preparing, parameter updates and audio.
 */
#pragma once

#include "dsp/AirExciter.h"
#include "frame/processor/PluginProcessor.h"

class GlimmerlyAirEnhancerAudioProcessor : public mg::PluginProcessor
{
public:
    GlimmerlyAirEnhancerAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /* Static because the constructor calls it to build the base class, before this object's own
       members exist. */
    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    AirExciter exciter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlimmerlyAirEnhancerAudioProcessor)
};
