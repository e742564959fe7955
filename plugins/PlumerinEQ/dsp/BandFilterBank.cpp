/*
 * Splits each sample into parallel bands with a gain each, subtracts part of what neighbouring
 * bands have in common and scales the result. prepare() designs the filters for the rate and
 * clears them; process() steps the band gains while they ramp and runs each channel through the
 * filter set of its parity. The lowest band can move to separate double-precision filters, and its
 * lane in the parallel bank is then silenced so that it counts once.
 */
#include "dsp/BandFilterBank.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include <cmath>

namespace
{
    // Converted once here, so the sample loop only multiplies.
    const float overlapLevel = mg::gainFromDecibels (BandFilterBank::overlapGainDb);
    const float outputLevel = mg::gainFromDecibels (BandFilterBank::outputGainDb);
}

BandFilterBank::BandFilterBank() noexcept
{
    // Lanes past the last band get a defined zero, since processSample() multiplies whole
    // registers.
    Biquads::fill (gains, 0.0f);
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

void BandFilterBank::prepare (double newSampleRate)
{
    if (newSampleRate > 0.0 && std::isfinite (newSampleRate))
        sampleRate = static_cast<float> (newSampleRate);

    // The rate must be stored first, as the designs read it; the states are cleared once the new
    // coefficients are in.
    updateFilters();
    for (auto& set : filterSets)
    {
        set.bands.reset();
        set.overlaps.reset();
        set.subBand.reset();
        set.subOverlap.reset();
    }

    for (size_t band = 0; band < values.size(); ++band)
    {
        values[band].prepare (static_cast<double> (sampleRate), rampSeconds);
        // prepare() may have moved the smoother to its latest target, so the gain is worked out
        // again to match.
        setGain (band, values[band].current());
    }
}

void BandFilterBank::setGain (size_t band, float value) noexcept
{
    // The value is stored together with its gain because process() compares against it to decide
    // whether the gain is still valid.
    currentValues[band] = value;
    Biquads::setLane (gains, band, bandGain ((int) band, value));
}

void BandFilterBank::updateFilters()
{
    // The designs depend on the rate alone, so this runs when the bank is prepared.
    using Design = juce::dsp::IIR::ArrayCoefficients<float>;
    // The order is b0, b1, b2, a0, a1, a2: a zero numerator over a0 = 1 gives a filter that puts
    // out nothing.
    constexpr std::array<float, 6> silent { 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f };

    const auto rate = static_cast<double> (sampleRate);
    const auto subFrequency = static_cast<double> (designFrequency (0, sampleRate));
    const auto subInDoublePrecision = mg::needsDoublePrecision (subFrequency, rate);
    const auto sub = mg::BiquadDesigns::makeBandPass (rate, subFrequency, static_cast<double> (qualities[0]));
    for (auto& set : filterSets)
    {
        // The double-precision pair gets its design in either case; this flag decides whether
        // processSample() uses it.
        set.subInDoublePrecision = subInDoublePrecision;
        set.subBand.setCoefficients (sub);
        set.subOverlap.setCoefficients (sub);
    }

    for (int band = 0; band < numBands; ++band)
    {
        const auto frequency = designFrequency (band, sampleRate);
        const auto q = qualities[(size_t) band];
        // Band 0's design also serves as overlap filter 0, so silencing it here mutes both
        // single-precision lanes that the double pair replaces.
        const auto design = band == 0 && subInDoublePrecision ? silent
                          : band == highPassBand ? Design::makeHighPass (sampleRate, frequency, q)
                                                 : Design::makeBandPass (sampleRate, frequency, q);

        for (auto& set : filterSets)
        {
            set.bands.setCoefficients ((size_t) band, design);

            // Overlap filter j is band j's own band-pass, in the lane of band j + 1 that feeds it.
            if (band < numOverlaps)
                set.overlaps.setCoefficients ((size_t) band + 1, design);
        }
    }
}

void BandFilterBank::process (juce::AudioBuffer<float>& buffer, int numChannels)
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels());
    auto* const* channels = buffer.getArrayOfWritePointers();

    bool ramping = false;
    for (size_t band = 0; band < values.size(); ++band)
    {
        // The smoother takes its new target first; only then do isRamping() and current() describe
        // this block.
        values[band].beginBlock();
        ramping = ramping || values[band].isRamping();

        // A target taken without a ramp (before the first prepare) is reached at once.
        if (const auto value = values[band].current(); value != currentValues[band])
            setGain (band, value);
    }

    for (int n = 0; n < buffer.getNumSamples(); ++n)
    {
        // While a ramp runs, one step of every smoother per frame; a gain is worked out again
        // only when it moved.
        if (ramping)
            for (size_t band = 0; band < values.size(); ++band)
                if (const auto value = values[band].next(); value != currentValues[band])
                    setGain (band, value);

        // The gains are stepped once before this loop, so all channels of a frame share the same
        // values.
        for (int channel = 0; channel < numChannels; ++channel)
            channels[channel][n] = filterSets[(size_t) (channel & 1)].processSample (channels[channel][n], gains);
    }
}

float BandFilterBank::FilterSet::processSample (float x, const Biquads::Lanes& bandGains) noexcept
{
    Biquads::Lanes banded, overlapped;
    bands.process (x, banded);
    // The gains go on before the overlap filters, so the amount subtracted later follows the
    // band's own setting.
    for (size_t r = 0; r < banded.size(); ++r)
        banded[r] = banded[r] * bandGains[r];

    // Lane j + 1 carries gained band j + 1 through band j's filter, which leaves what the two
    // neighbours both pass.
    overlaps.process (banded, overlapped);

    float sum = 0.0f, overlap = 0.0f;
    if (subInDoublePrecision)
    {
        sum = subBand.processSample (x) * Biquads::lane (bandGains, 0);
        // Band 1's gained output feeds this filter, just as it feeds lane 1 of the overlap bank.
        overlap = subOverlap.processSample (Biquads::lane (banded, 1));
    }

    // Lane 0 adds zero when the double-precision path has already supplied band 0.
    for (size_t band = 0; band < numBands; ++band)
        sum += Biquads::lane (banded, band);

    // Overlap lane 0 has no neighbour below it and is not read.
    for (size_t j = 0; j < numOverlaps; ++j)
        overlap += Biquads::lane (overlapped, j + 1);

    return outputLevel * (sum - overlapLevel * overlap);
}
