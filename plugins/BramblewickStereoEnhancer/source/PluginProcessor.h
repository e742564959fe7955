#pragma once

#include "dsp/StereoWidener.h"
#include "frame/processor/PluginProcessor.h"

class BramblewickStereoEnhancerAudioProcessor : public mg::PluginProcessor
{
public:
    BramblewickStereoEnhancerAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /* Static because the constructor calls it for the base class argument, before this object's
       own members exist. */
    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    StereoWidener widener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BramblewickStereoEnhancerAudioProcessor)
};
