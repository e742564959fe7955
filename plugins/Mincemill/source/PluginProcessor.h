#pragma once

#include "dsp/DecibelGain.h"
#include "dsp/GateEngine.h"
#include "frame/processor/PluginProcessor.h"

/** Mincemill: input gain and soft clip, the rhythmic gate on a copy of the result, the mix of the
    gated copy with the ungated signal, the output gain, a fixed 3 dB attenuation and a second
    soft clip. */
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

    void driveInput (juce::AudioBuffer<float>& buffer, int numChannels);
    void mixAndOutput (juce::AudioBuffer<float>& buffer, const juce::AudioBuffer<float>& gated, int numChannels);

    GateEngine gate;
    juce::AudioBuffer<float> wet; // the gated copy, sized for the prepared block
    DecibelGain inputGain, outputGain;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MincemillAudioProcessor)
};
