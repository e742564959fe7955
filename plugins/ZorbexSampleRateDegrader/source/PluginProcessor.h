#pragma once

#include "dsp/RateDegrader.h"
#include "frame/dsp/SmoothedTarget.h"
#include "frame/processor/PluginProcessor.h"
#include <vector>

/** The sample-rate degrader: keeps the share of the host's sample rate that "degrade" gives (1 to
    100 per cent) and interpolates the rest back; from 99 per cent on the signal passes unchanged.
    A change of "degrade" glides over 0.02 s, the ratio stepping once per sample frame, and the
    output crossfades over the same time when it crosses 99 per cent. */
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
    double tailSeconds() const override;

    static constexpr double rampSeconds = 0.02;

    // The parameter update sets the target on any thread; the smoother takes it at the start of each block.
    mg::SmoothedTarget degradePercent { 100.0f };
    std::vector<double> ratios;  // one per sample frame of a block while the ratio glides
    RateDegrader degrader;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MGPluginAudioProcessor)
};
