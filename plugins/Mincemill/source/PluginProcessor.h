#pragma once

#include "dsp/GateEngine.h"
#include "frame/dsp/SmoothedGain.h"
#include "frame/processor/PluginProcessor.h"

/** Mincemill: input gain and soft clip, the rhythmic gate on a copy of the result, the mix of the
    gated copy with the ungated signal, the output gain, a fixed 3 dB attenuation and a second
    soft clip. Input, mix and output glide over 0.02 s, stepping once per sample frame. */
class MincemillAudioProcessor : public mg::PluginProcessor
{
public:
    MincemillAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    void mixAndOutput (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& gated, int numChannels);

    GateEngine gate;
    juce::AudioBuffer<float> wet; // the gated copy, sized for the prepared block
    static constexpr double rampSeconds = 0.02;

    // Parameter values: the parameter update sets the targets on any thread, the smoothers take
    // them at the start of each block.
    mg::SmoothedGain inputGain { 0.0f }, outputGain { 0.0f };
    mg::SmoothedTarget mixPercent { 100.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MincemillAudioProcessor)
};
