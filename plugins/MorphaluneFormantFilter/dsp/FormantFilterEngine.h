#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include <juce_dsp/juce_dsp.h>
#include <array>

/** Three band-passes at the formants of a vowel mix. The formant frequencies are the mean of the
    A, EE and U tables weighted by their amounts (A's when the amounts add up to almost nothing);
    the band-passes' sum, at 0, -15 and -9 dB, is soft-clipped, raised by up to 30 dB with the
    strongest vowel amount and added to the input, and the sum is lowered by up to 15 dB. */
class FormantFilterEngine
{
public:
    using Formants = std::array<float, 3>;

    static constexpr Formants vowelA { 660.0f, 1700.0f, 2400.0f };
    static constexpr Formants vowelEE { 270.0f, 2300.0f, 3000.0f };
    static constexpr Formants vowelU { 300.0f, 870.0f, 2250.0f };
    static constexpr Formants formantGainsDb { 0.0f, -15.0f, -9.0f };

    /** Clears the filters and designs them for the rate (a rate that is not positive and finite
        keeps the previous one, 44.1 kHz at first). */
    void prepare (double sampleRate);

    /** Takes the current parameter values: formant frequencies and gains for the next block, the
        coefficients written into the filters' existing coefficient objects, their states kept. */
    void updateFilters();

    /** updateFilters(), then filters the first `numChannels` channels in place. */
    void process (juce::AudioBuffer<float>& buffer, int numChannels);

    const Formants& getFormantFrequencies() const noexcept { return formantFrequencies; }
    float getFormantGain() const noexcept { return formantGain; }
    float getSumGain() const noexcept { return sumGain; }

    // Parameter values, written by the parameter update on any thread.
    mg::RelaxedAtomic<float> width { 5.0f };     // Q of every band-pass
    mg::RelaxedAtomic<float> aAmount { 0.0f };   // per cent
    mg::RelaxedAtomic<float> eeAmount { 0.0f };
    mg::RelaxedAtomic<float> uAmount { 0.0f };

private:
    using Filter = juce::dsp::IIR::Filter<float>;

    float sampleRate = 44100.0f;
    Formants formantFrequencies = vowelA;
    float formantGain = 1.0f, sumGain = 1.0f;
    std::array<std::array<Filter, 2>, 3> bandPass; // per formant: even channels, odd channels
};
