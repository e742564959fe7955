/*
 * Turns the vowel amounts into three band-pass designs and two gains once per block, then runs the
 * filters side by side on each sample. updateFilters() has to come before the sample loop, which
 * reads the gains and coefficients it leaves in the members.
 */
#include "dsp/FormantFilterEngine.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/GainStages.h"
#include <cmath>

namespace
{
    const FormantFilterEngine::Formants formantLevels { mg::gainFromDecibels (FormantFilterEngine::formantGainsDb[0]),
                                                        mg::gainFromDecibels (FormantFilterEngine::formantGainsDb[1]),
                                                        mg::gainFromDecibels (FormantFilterEngine::formantGainsDb[2]) };
}

void FormantFilterEngine::prepare (double newSampleRate)
{
    if (newSampleRate > 0.0 && std::isfinite (newSampleRate))
        sampleRate = static_cast<float> (newSampleRate);

    updateFilters();
    for (auto& formant : bandPass)
        for (auto& filter : formant)
            filter.reset();
}

void FormantFilterEngine::updateFilters()
{
    // Each amount is read once, so a write from another thread cannot make the weights disagree
    // with their total.
    const auto a = aAmount / 100.0f, e = eeAmount / 100.0f, u = uAmount / 100.0f;
    const auto total = a + e + u;

    // The threshold also avoids a division by zero. With A and EE at 50 each the first formant is
    // (0.5 x 660 + 0.5 x 270) / 1 = 465 Hz; at 100 each it is the same, as only the ratio counts.
    for (size_t k = 0; k < formantFrequencies.size(); ++k)
        formantFrequencies[k] = total < 0.01f ? vowelA[k]
                                              : (a * vowelA[k] + e * vowelEE[k] + u * vowelU[k]) / total;

    // Level follows the strongest amount, not the total: at 50 the formants get +15 dB and the sum
    // -7.5 dB.
    const auto strongest = juce::jmax (a, e, u);
    formantGain = mg::gainFromDecibels (30.0f * strongest);
    sumGain = mg::gainFromDecibels (-15.0f * strongest);

    const auto q = juce::jmax (0.01f, width.load());
    for (size_t k = 0; k < bandPass.size(); ++k)
    {
        const auto frequency = mg::clampFilterFrequency (formantFrequencies[k], sampleRate);
        mg::setCoefficients (bandPass[k], juce::dsp::IIR::ArrayCoefficients<float>::makeBandPass (sampleRate, frequency, q));
    }
}

void FormantFilterEngine::process (juce::AudioBuffer<float>& buffer, int numChannels)
{
    updateFilters();
    numChannels = juce::jmin (numChannels, buffer.getNumChannels());

    for (int channel = 0; channel < numChannels; ++channel)
    {
        // Left and right keep separate filter states.
        const auto parity = (size_t) (channel & 1);
        auto& first = bandPass[0][parity];
        auto& second = bandPass[1][parity];
        auto& third = bandPass[2][parity];
        auto* samples = buffer.getWritePointer (channel);

        for (int n = 0; n < buffer.getNumSamples(); ++n)
        {
            // The dry sample is held because all three filters and the final sum need it after the
            // slot is overwritten.
            const auto x = samples[n];
            const auto formants = first.processSample (x) * formantLevels[0]
                                + second.processSample (x) * formantLevels[1]
                                + third.processSample (x) * formantLevels[2];
            const auto shaped = mg::softClipAndLimit (formants);
            samples[n] = (formantGain * shaped + x) * sumGain;
        }
    }
}
