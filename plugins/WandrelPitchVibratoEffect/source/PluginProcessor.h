#pragma once

#include "dsp/VibratoEngine.h"
#include "frame/processor/PluginProcessor.h"

class WandrelPitchVibratoAudioProcessor : public mg::PluginProcessor
{
public:
    WandrelPitchVibratoAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

    /** Mono in and out, mono in with stereo out, or stereo in and out. */
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** The tempo the rate follows: the host's, or 120 bpm when it gives none or one not between 0 and 1000. */
    static double vibratoTempo (juce::AudioPlayHead* playHead);

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    VibratoEngine engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WandrelPitchVibratoAudioProcessor)
};
