#include "dsp/BandFilterBank.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include <cmath>

namespace
{
    const float overlapLevel = mg::gainFromDecibels (BandFilterBank::overlapGainDb);
    const float outputLevel = mg::gainFromDecibels (BandFilterBank::outputGainDb);
}

BandFilterBank::BandFilterBank() noexcept
{
    for (size_t band = 0; band < values.size(); ++band)
        setGain (band, values[band].current());
}

float BandFilterBank::bandGain (int band, float value) noexcept
{
    return mg::gainFromDecibels (dbPerUnit * value + offsetsDb[(size_t) band]);
}

float BandFilterBank::overlapGain() noexcept { return overlapLevel; }
float BandFilterBank::outputGain() noexcept { return outputLevel; }

float BandFilterBank::designFrequency (int band, float rate) noexcept
{
    return mg::clampFilterFrequency (frequencies[(size_t) band], rate);
}

template <typename Apply>
void BandFilterBank::forEachFilter (Apply&& apply)
{
    for (auto& set : filterSets)
    {
        for (size_t band = 0; band < set.bands.size(); ++band)
            apply (set.bands[band], (int) band);

        // Overlap filter j is band j's own band-pass.
        for (size_t overlap = 0; overlap < set.overlaps.size(); ++overlap)
            apply (set.overlaps[overlap], (int) overlap);
    }
}

void BandFilterBank::prepare (double newSampleRate)
{
    if (newSampleRate > 0.0 && std::isfinite (newSampleRate))
        sampleRate = static_cast<float> (newSampleRate);

    updateFilters();
    forEachFilter ([] (Filter& filter, int) { filter.reset(); });

    for (size_t band = 0; band < values.size(); ++band)
    {
        values[band].prepare (static_cast<double> (sampleRate), rampSeconds);
        setGain (band, values[band].current());
    }
}

void BandFilterBank::setGain (size_t band, float value) noexcept
{
    currentValues[band] = value;
    gains[band] = bandGain ((int) band, value);
}

void BandFilterBank::updateFilters()
{
    using Design = mg::BiquadDesigns;
    std::array<std::array<double, 6>, numBands> designs;

    for (int band = 0; band < numBands; ++band)
    {
        const auto frequency = static_cast<double> (designFrequency (band, sampleRate));
        const auto q = static_cast<double> (qualities[(size_t) band]);
        designs[(size_t) band] = band == highPassBand ? Design::makeHighPass (sampleRate, frequency, q)
                                                      : Design::makeBandPass (sampleRate, frequency, q);
    }

    forEachFilter ([&designs] (Filter& filter, int band) { mg::setCoefficients (filter, designs[(size_t) band]); });
}

void BandFilterBank::process (juce::AudioBuffer<float>& buffer, int numChannels)
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels());
    auto* const* channels = buffer.getArrayOfWritePointers();

    for (auto& value : values)
        value.beginBlock();

    for (int n = 0; n < buffer.getNumSamples(); ++n)
    {
        // One step of every smoother per frame; a gain is worked out again only when it moved.
        for (size_t band = 0; band < values.size(); ++band)
            if (const auto value = values[band].next(); value != currentValues[band])
                setGain (band, value);

        for (int channel = 0; channel < numChannels; ++channel)
            channels[channel][n] = filterSets[(size_t) (channel & 1)].processSample (channels[channel][n], gains);
    }
}

float BandFilterBank::FilterSet::processSample (float x, const std::array<float, numBands>& bandGains) noexcept
{
    std::array<float, numBands> banded;
    float sum = 0.0f;

    for (size_t band = 0; band < bands.size(); ++band)
    {
        banded[band] = mg::processSample (bands[band], x) * bandGains[band];
        sum += banded[band];
    }

    float overlap = 0.0f;
    for (size_t j = 0; j < overlaps.size(); ++j)
        overlap += mg::processSample (overlaps[j], banded[j + 1]);

    return outputLevel * (sum - overlapLevel * overlap);
}
