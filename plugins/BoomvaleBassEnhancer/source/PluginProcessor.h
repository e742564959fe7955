/*
 * Declares the processor that owns the exciter and fills in the base class's processing hooks.
 */
#pragma once

#include "dsp/BassExciter.h"
#include "frame/processor/PluginProcessor.h"

class BoomvaleBassEnhancerAudioProcessor : public mg::PluginProcessor
{
public:
    BoomvaleBassEnhancerAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

private:
    /* These hooks are private because they are reached through the base class's virtual calls,
       which keep the order of preparation and processing. */
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    BassExciter exciter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BoomvaleBassEnhancerAudioProcessor)
};
