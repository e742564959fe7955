#pragma once

#include "frame/dsp/SmoothedTarget.h"

#include <array>
#include <juce_dsp/juce_dsp.h>

/** The pitch shifter's chain after the shifting engine. For every sample frame: a driven, low-passed
    copy of the shifted (wet) signal is added to itself, the result is mixed with the unshifted input
    delayed by the engine's latency, and the mix runs through a high-pass (filter above 0) or a
    low-pass (filter below 0). Filter, drive and mix are smoothed over 0.02 seconds; each smoother
    advances once per sample frame and every channel of the frame uses its value. */
class DriveFilterMixStage
{
public:
    /** `latency`: the delay of the dry path in samples, the shifting engine's latency. */
    void prepare (const juce::dsp::ProcessSpec& spec, int latency);

    /** Recomputes the cut-offs for a filter control value (-100 ... 100) and writes new coefficients
        into the filters whose cut-off changed. */
    void updateFilters (float filterValue);

    /** `main` holds the unshifted input and receives the result; `wet` holds the shifted signal.
        Both have the same channel count and length. */
    void process (const juce::dsp::ProcessContextReplacing<float>& main,
                  const juce::dsp::ProcessContextReplacing<float>& wet);

    /** While the plug-in is bypassed: the block only passes through the dry path's delay, so that it
        keeps the latency the host compensates for. */
    void processBypassed (juce::dsp::AudioBlock<float> block);

    // In the parameters' units: filter -100 ... 100, drive and mix in per cent. The parameter update
    // sets their targets on any thread; the smoothers take them at the start of each block.
    mg::SmoothedTarget filterSmoothed { 0.0f };
    mg::SmoothedTarget driveSmoothed { 0.0f };
    mg::SmoothedTarget mixSmoothed { 100.0f };

    float getHighPassCutoff() const noexcept { return highPassCutoff; }
    float getLowPassCutoff() const noexcept { return lowPassCutoff; }

    static constexpr float highPassTop = 8000.0f;
    static constexpr float lowPassBottom = 800.0f;
    static constexpr float driveLowPassCutoff = 4500.0f;

private:
    using Filter = juce::dsp::IIR::Filter<float>;

    float sampleRate = 44100.0f;
    std::array<Filter, 2> highPass, lowPass, driveLowPass; // element 0: even channels, 1: odd channels
    float highPassCutoff = 20.0f;
    float lowPassCutoff = 10000.0f;
    float appliedHighPassCutoff = -1.0f, appliedLowPassCutoff = -1.0f, lastFilterValue = 0.0f;
    bool driveLowPassActive = false; // fed anything but silence since prepare (else its state is all 0)
    juce::dsp::DelayLine<float, juce::dsp::DelayLineInterpolationTypes::Linear> dryDelay;
};
