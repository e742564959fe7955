#pragma once

#include "frame/dsp/Biquad.h"
#include "frame/dsp/ParallelBiquads.h"
#include "frame/dsp/SmoothedTarget.h"
#include <juce_dsp/juce_dsp.h>
#include <array>

/** The equaliser's processing: six band-passes and a high-pass in parallel, each scaled by its own
    gain, summed, less a compensation for the overlap of neighbouring bands, and trimmed.

    Band i's gain is 3 dB per unit of its parameter value (plus 3 dB for the high-pass). Overlap
    filter j is band j's band-pass applied to band j+1's gained output; the five overlaps are taken
    off the sum at -9 dB and the result is trimmed by -2.5 dB. Even and odd channels have filter
    states of their own; the gains are smoothed once per sample frame and shared by all channels. */
class BandFilterBank
{
public:
    static constexpr int numBands = 7;
    static constexpr int numOverlaps = numBands - 2;

    static constexpr std::array<float, numBands> frequencies { 10.0f, 40.0f, 160.0f, 650.0f, 2500.0f, 5500.0f, 7000.0f };
    static constexpr std::array<float, numBands> qualities { 0.45f, 0.45f, 0.45f, 0.45f, 0.45f, 0.45f, 0.65f };
    static constexpr std::array<float, numBands> offsetsDb { 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f };
    static constexpr int highPassBand = numBands - 1;
    static constexpr float dbPerUnit = 3.0f;
    static constexpr float overlapGainDb = -9.0f;
    static constexpr float outputGainDb = -2.5f;
    static constexpr double rampSeconds = 0.02;

    /** The linear gain of a band at a parameter value (in units of 3 dB). */
    static float bandGain (int band, float value) noexcept;

    /** The overlap compensation's and the output trim's linear gains. */
    static float overlapGain() noexcept;
    static float outputGain() noexcept;

    /** The frequency a band's filters are designed at: its own, kept under the suite's bound. */
    static float designFrequency (int band, float sampleRate) noexcept;

    BandFilterBank() noexcept;

    /** Clears the filters, designs them for the rate and starts the gains at the current targets.
        A rate that is not positive and finite keeps the previous one (44.1 kHz at first). */
    void prepare (double sampleRate);

    /** Writes the coefficients of every filter for the current rate into the filters' existing
        coefficient objects; the filter states are kept. */
    void updateFilters();

    /** Filters the first `numChannels` channels in place. The targets are handed to the smoothers
        at the start; every smoother then advances once per sample frame. */
    void process (juce::AudioBuffer<float>& buffer, int numChannels);

    /** Any thread: a band's parameter value (units of 3 dB), reached from the next block on. */
    void setTarget (int band, float value) noexcept { values[(size_t) band].setTarget (value); }

private:
    /** Eight lanes: the seven bands, then one that stays silent. */
    using Biquads = mg::ParallelBiquads<8>;

    /** The filters of one channel parity. The bands all take the channel's sample; overlap filter
        j sits in lane j + 1, beside the band that feeds it, so the gained bands are its input as
        they stand (lanes 0, 6 and 7 have no coefficients and stay silent).

        At rates where the 10 Hz sub band needs double precision, it and its overlap filter run as
        double-precision sections beside the lanes instead, and band lane 0 and overlap lane 1 stay
        silent; at the usual rates the sections are idle. */
    struct FilterSet
    {
        Biquads bands, overlaps;
        mg::Biquad subBand, subOverlap;
        bool subInDoublePrecision = false;

        float processSample (float x, const Biquads::Lanes& gains) noexcept;
    };

    void setGain (size_t band, float value) noexcept;

    float sampleRate = 44100.0f;
    std::array<mg::SmoothedTarget, numBands> values;
    std::array<float, numBands> currentValues {};
    Biquads::Lanes gains;
    std::array<FilterSet, 2> filterSets; // even channels, odd channels
};
