/*
 * Declares the plugin's processor, which owns the delay engine and overrides the base class's
 * hooks for preparing, parameter updates, audio and tail length.
 */
#pragma once

#include "dsp/DelayEngine.h"
#include "frame/dsp/HostTempo.h"
#include "frame/dsp/RelaxedAtomic.h"
#include "frame/processor/PluginProcessor.h"

class SlowmireDelayAudioProcessor : public mg::PluginProcessor
{
public:
    SlowmireDelayAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    DelayEngine engine;
    // Atomic because processAudio() writes it while tailSeconds() may be called from another
    // thread.
    mg::RelaxedAtomic<double> lastTempo { mg::fallbackTempo };  // the tempo of the last block, for tailSeconds()

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SlowmireDelayAudioProcessor)
};
