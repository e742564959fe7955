#pragma once

#include "dsp/ClipperStage.h"
#include "frame/processor/PluginProcessor.h"
#include <array>

class GrimshellClipperAudioProcessor : public mg::PluginProcessor
{
public:
    GrimshellClipperAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

    /** The oversampler of each "oversampling" choice: 0 none, k the one at 2^k times the rate. */
    static constexpr std::array<int, 5> oversamplingModes { 0, 1, 2, 3, 4 };

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    ClipperStage clipperStage;
    std::array<std::unique_ptr<juce::dsp::Oversampling<float>>, 4> oversamplers; // 2x, 4x, 8x, 16x
    size_t oversampledChannels = 1;
    const std::atomic<float>& oversamplingChoice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrimshellClipperAudioProcessor)
};
