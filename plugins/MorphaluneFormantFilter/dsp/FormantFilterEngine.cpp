#include "dsp/FormantFilterEngine.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/GainStages.h"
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

void FormantFilterEngine::processFrame (float* const* channels, int numChannels, int frame) noexcept
{
    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto& sample = channels[channel][frame];
        const auto x = sample;

        BandPasses::Lanes formants;
        bandPasses[(size_t) (channel & 1)].process (x, formants);
        for (size_t r = 0; r < formants.size(); ++r)
            formants[r] = formants[r] * formantLevels[r];

        const auto sum = BandPasses::lane (formants, 0) + BandPasses::lane (formants, 1) + BandPasses::lane (formants, 2);
        sample = (formantGain * mg::softClipAndLimit (sum) + x) * sumGain;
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

    if (! ramping)
    {
        // At rest: a new design only when a value was reached without a ramp.
        if (currentDesign() != designed)
            updateFilters();

        for (int n = 0; n < numSamples; ++n)
            processFrame (channels, numChannels, n);
        return;
    }

    for (int start = 0; start < numSamples; start += designInterval)
    {
        updateFilters();

        for (int n = start; n < juce::jmin (numSamples, start + designInterval); ++n)
        {
            width.next();
            const auto a = aAmount.next() / 100.0f, e = eeAmount.next() / 100.0f, u = uAmount.next() / 100.0f;
            setGains (juce::jmax (a, e, u));
            processFrame (channels, numChannels, n);
        }
    }

    // The ramps may have ended within the block: the filters follow where they came to rest.
    if (currentDesign() != designed)
        updateFilters();
}
