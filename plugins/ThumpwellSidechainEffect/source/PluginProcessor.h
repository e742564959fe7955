#pragma once

#include "dsp/CurvePhase.h"
#include "dsp/HistoryRing.h"
#include "frame/dsp/RelaxedAtomic.h"
#include "frame/dsp/SmoothedGain.h"
#include "frame/processor/PluginProcessor.h"
#include "source/DisplayLink.h"
#include "source/Parameters.h"
#include <juce_audio_formats/juce_audio_formats.h>
#include <array>

/** The sidechain effect: while the host plays, the signal is multiplied by a duck-and-recover gain
    curve read from one of seven embedded shape tables, one cycle per note length at the host's
    tempo, between an input gain with soft clip and a dry/wet mix with output gain and soft clip.
    Input, mix and output glide over 0.02 s, stepping once per sample frame. The last input levels
    and applied gains are kept for the editor's live display. */
class MGPluginAudioProcessor : public mg::PluginProcessor
{
public:
    MGPluginAudioProcessor();

    juce::AudioProcessorEditor* createEditor() override;

    static ParameterLayout createParameterLayout();

    /** The gain curve of a "shape" index (empty when its embedded table could not be read); an
        index outside the list gives the first curve. */
    const juce::AudioBuffer<float>& shapeTable (int index) const noexcept
    {
        return shapeTables[index >= 0 && index < ThumpwellSidechainParameters::shapeCount ? (size_t) index : 0];
    }

    const HistoryRing& inputHistory() const noexcept { return inputRing; }
    const HistoryRing& gainHistory() const noexcept { return gainRing; }

    /** Where an open editor receives the two histories. */
    DisplayLink displayLink;

private:
    void prepareProcessing (double sampleRate, int maximumBlockSize) override;
    void processAudio (juce::AudioBuffer<float>& buffer) override;
    void updateParameters() override;

    /** Multiplies the wet copy by the curve and records the gains (nothing when the table is empty). */
    void applyCurve (int channels, int numSamples, double bpm);

    static constexpr double rampSeconds = 0.02;

    // Parameter values, written by the parameter update on any thread; the smoothers take their
    // targets at the start of each block.
    mg::RelaxedAtomic<float> shape, rate, offset;
    mg::SmoothedGain inputGain { 0.0f }, outputGain { 0.0f };
    mg::SmoothedTarget mixPercent { 100.0f };

    juce::AudioFormatManager formatManager;
    std::array<juce::AudioBuffer<float>, ThumpwellSidechainParameters::shapeCount> shapeTables;

    HistoryRing inputRing, gainRing;
    CurvePhase phase;
    bool phaseStarted = false, wasPlaying = false;

    juce::AudioBuffer<float> wet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MGPluginAudioProcessor)
};
