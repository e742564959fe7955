#pragma once

#include "dsp/RateDegrader.h"
#include "frame/dsp/RelaxedAtomic.h"
#include "frame/processor/PluginProcessor.h"

/** The sample-rate degrader: keeps the share of the host's sample rate that "degrade" gives (1 to
    100 per cent) and interpolates the rest back; from 99 per cent on the signal passes unchanged.
    The parameter is read once per block, without smoothing. */
class MGPluginAudioProcessor : public mg::PluginProcessor
{
public:
    MGPluginAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    mg::RelaxedAtomic<float> degradePercent { 100.0f };
    RateDegrader degrader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MGPluginAudioProcessor)
};
