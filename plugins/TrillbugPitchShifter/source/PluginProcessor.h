#pragma once

#include "dsp/DriveFilterMixStage.h"
#include "dsp/RubberBandR3PitchShifter.h"
#include "dsp/ShifterDiagnostics.h"
#include "frame/processor/PluginProcessor.h"
#include "source/DiagnosticsPrinter.h"

class TrillbugPitchShifterAudioProcessor : public mg::PluginProcessor
{
public:
    TrillbugPitchShifterAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    /** Prints the engine's waiting diagnostics before letting the resources go. */
    void releaseResources() override;

    /** Where the engine records its diagnostics; the message thread prints them. */
    ShifterDiagnostics& getDiagnostics() noexcept { return diagnostics; }

    static ParameterLayout createParameterLayout();

    /** Bypassed by the host: the input comes out delayed by the reported latency. */
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using mg::PluginProcessor::processBlockBypassed;

    /** The off-text pair of "pitch", "formant" and "filter": "OFF" near 0, else two decimals. */
    static juce::String offText (float value, int maximumLength);
    static float offTextValue (const juce::String& text);

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;
    double tailSeconds() const override;

    // Declared before the engine, which records into it, so that both outlive it; the printer's
    // last pass runs after the engine is gone.
    ShifterDiagnostics diagnostics;
    DiagnosticsPrinter diagnosticsPrinter { diagnostics };
    DriveFilterMixStage driveFilterMix;
    std::unique_ptr<RubberBandR3PitchShifter> shifter; // made in every prepareToPlay
    juce::AudioBuffer<float> wet;
    const std::atomic<float>& pitch;
    const std::atomic<float>& formant;
    const std::atomic<float>& formantLink;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrillbugPitchShifterAudioProcessor)
};
