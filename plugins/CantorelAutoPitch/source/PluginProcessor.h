#pragma once

#include "dsp/PitchCorrectionEngine.h"
#include "frame/processor/PluginProcessor.h"

class CantorelAutoPitchAudioProcessor : public mg::PluginProcessor
{
public:
    CantorelAutoPitchAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

    // The editor applies a scale straight to the engine's note flags as well as to the parameters.
    void setNoteEnabled (int pitchClass, bool enabled) noexcept { engine.setNoteEnabled (pitchClass, enabled); }

    const PitchCorrectionEngine& getEngine() const noexcept { return engine; }

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    PitchCorrectionEngine engine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CantorelAutoPitchAudioProcessor)
};
