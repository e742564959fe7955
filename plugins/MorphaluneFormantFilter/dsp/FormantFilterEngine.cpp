#include "dsp/FormantFilterEngine.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/GainStages.h"
#include <algorithm>
#include <cmath>

FormantFilterEngine::FormantFilterEngine() noexcept
{
    BandPasses::fill (formantLevels, 0.0f);
    for (size_t k = 0; k < formantGainsDb.size(); ++k)
        BandPasses::setLane (formantLevels, k, mg::gainFromDecibels (formantGainsDb[k]));
}

void FormantFilterEngine::prepare (double newSampleRate)
{
    if (newSampleRate > 0.0 && std::isfinite (newSampleRate))
        sampleRate = static_cast<float> (newSampleRate);

    for (auto* value : { &width, &aAmount, &eeAmount, &uAmount })
        value->prepare (static_cast<double> (sampleRate), rampSeconds);

    updateFilters();
    for (auto& filters : bandPasses)
        filters.reset();
}

FormantFilterEngine::Design FormantFilterEngine::currentDesign() const noexcept
{
    return { width.current(), aAmount.current(), eeAmount.current(), uAmount.current() };
}

void FormantFilterEngine::updateFilters()
{
    design (currentDesign());
}

void FormantFilterEngine::setGains (float strongestAmount) noexcept
{
    formantGain = mg::gainFromDecibels (30.0f * strongestAmount);
    sumGain = mg::gainFromDecibels (-15.0f * strongestAmount);
}

void FormantFilterEngine::design (const Design& values)
{
    designed = values;
    const auto a = values[1] / 100.0f, e = values[2] / 100.0f, u = values[3] / 100.0f;
    const auto total = a + e + u;

    for (size_t k = 0; k < formantFrequencies.size(); ++k)
        formantFrequencies[k] = total < 0.01f ? vowelA[k]
                                              : (a * vowelA[k] + e * vowelEE[k] + u * vowelU[k]) / total;

    setGains (juce::jmax (a, e, u));

    const auto q = juce::jmax (0.01f, values[0]);
    for (size_t k = 0; k < formantFrequencies.size(); ++k)
    {
        const auto frequency = mg::clampFilterFrequency (formantFrequencies[k], sampleRate);
        const auto coefficients = juce::dsp::IIR::ArrayCoefficients<float>::makeBandPass (sampleRate, frequency, q);
        for (auto& filters : bandPasses)
            filters.setCoefficients (k, coefficients);
    }
}

float FormantFilterEngine::formantSum (size_t parity, float x) noexcept
{
    // Formant k's gained band-pass, summed for k = 1, 2, 3 in this order.
    BandPasses::Lanes formants;
    bandPasses[parity].process (x, formants);
    for (size_t r = 0; r < formants.size(); ++r)
        formants[r] = formants[r] * formantLevels[r];

    return BandPasses::lane (formants, 0) + BandPasses::lane (formants, 1) + BandPasses::lane (formants, 2);
}

void FormantFilterEngine::shapeChunk (float* samples, size_t parity, int length) const noexcept
{
    const auto& sums = formantSums[parity];
    for (int i = 0; i < length; ++i)
        samples[i] = (formantGains[(size_t) i] * mg::softClipAndLimit (sums[(size_t) i]) + samples[i]) * sumGains[(size_t) i];
}

void FormantFilterEngine::processChunk (float* const* channels, int numChannels, int start, int length) noexcept
{
    if (numChannels == 2)
    {
        // Both channels frame by frame: their filters are independent, so their steps overlap.
        auto* left = channels[0] + start;
        auto* right = channels[1] + start;
        for (int i = 0; i < length; ++i)
        {
            formantSums[0][(size_t) i] = formantSum (0, left[i]);
            formantSums[1][(size_t) i] = formantSum (1, right[i]);
        }

        shapeChunk (left, 0, length);
        shapeChunk (right, 1, length);
        return;
    }

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* samples = channels[channel] + start;
        const auto parity = (size_t) (channel & 1);
        for (int i = 0; i < length; ++i)
            formantSums[parity][(size_t) i] = formantSum (parity, samples[i]);

        shapeChunk (samples, parity, length);
    }
}

void FormantFilterEngine::process (juce::AudioBuffer<float>& buffer, int numChannels)
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels());
    auto* const* channels = buffer.getArrayOfWritePointers();
    const auto numSamples = buffer.getNumSamples();

    bool ramping = false;
    for (auto* value : { &width, &aAmount, &eeAmount, &uAmount })
    {
        value->beginBlock();
        ramping = ramping || value->isRamping();
    }

    // At rest, a new design only when a value was reached without a ramp; while a ramp runs, the
    // filters follow every designInterval frames and the gains every frame.
    if (! ramping && currentDesign() != designed)
        updateFilters();

    const auto step = ramping ? designInterval : chunkLength;
    for (int start = 0; start < numSamples; start += step)
    {
        const auto length = juce::jmin (step, numSamples - start);

        if (ramping)
        {
            updateFilters();
            for (int i = 0; i < length; ++i)
            {
                width.next();
                const auto a = aAmount.next() / 100.0f, e = eeAmount.next() / 100.0f, u = uAmount.next() / 100.0f;
                setGains (juce::jmax (a, e, u));
                formantGains[(size_t) i] = formantGain;
                sumGains[(size_t) i] = sumGain;
            }
        }
        else
        {
            std::fill_n (formantGains.begin(), length, formantGain);
            std::fill_n (sumGains.begin(), length, sumGain);
        }

        processChunk (channels, numChannels, start, length);
    }

    // The ramps may have ended within the block: the filters follow where they came to rest.
    if (ramping && currentDesign() != designed)
        updateFilters();
}
