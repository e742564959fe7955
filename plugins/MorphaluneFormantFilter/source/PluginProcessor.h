/*
 * Declares the processor that joins the formant filter chain to the shared plugin base, whose
 * private hooks prepare, update and run it.
 */
#pragma once

#include "dsp/FormantFilterChain.h"
#include "frame/processor/PluginProcessor.h"

class MorphaluneFormantFilterAudioProcessor : public mg::PluginProcessor
{
public:
    MorphaluneFormantFilterAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /* Static because the base constructor needs the layout before this object is built. */
    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    FormantFilterChain chain;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorphaluneFormantFilterAudioProcessor)
};
