/*
 * Runs each sample through three parallel band-passes, soft-clips their weighted sum and mixes it
 * with the input under two gains tied to the strongest vowel amount. process() hands the targets
 * to the smoothers, then cuts the block into chunks: it fills the per-frame gain arrays,
 * processChunk() runs the filters and shapeChunk() mixes. design() writes the coefficients and
 * records the values behind them, so that a block at rest can tell whether a new design is due.
 * prepare() settles the ramps and clears the filter states before playback.
 */
#include "dsp/FormantFilterEngine.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/GainStages.h"
#include <algorithm>
#include <cmath>

FormantFilterEngine::FormantFilterEngine() noexcept
{
    // formantSum() multiplies whole registers, so a lane beyond the third needs a defined level
    // too, here zero.
    BandPasses::fill (formantLevels, 0.0f);
    for (size_t k = 0; k < formantGainsDb.size(); ++k)
        BandPasses::setLane (formantLevels, k, mg::gainFromDecibels (formantGainsDb[k]));
    for (size_t k = 0; k < formantHz.size(); ++k)
        formantHz[k].setTarget (vowelA[k]);
}

void FormantFilterEngine::prepare (double newSampleRate)
{
    // NaN fails the comparison and infinity the second test, so either leaves the rate as it was.
    if (newSampleRate > 0.0 && std::isfinite (newSampleRate))
        sampleRate = static_cast<float> (newSampleRate);

    // The amounts settle first because the frequencies below are worked out from their current
    // values.
    for (auto* value : { &width, &aAmount, &eeAmount, &uAmount })
        value->prepare (static_cast<double> (sampleRate), rampSeconds);

    const auto frequencies = tableFrequencies (aAmount.current() / 100.0f, eeAmount.current() / 100.0f, uAmount.current() / 100.0f);
    for (size_t k = 0; k < formantHz.size(); ++k)
    {
        // The target goes in before prepare(), which ends the ramp there; the other way round the
        // formants would glide in from their old place.
        formantHz[k].setTarget (frequencies[k]);
        formantHz[k].prepare (static_cast<double> (sampleRate), rampSeconds);
    }

    updateFilters();
    // Zero puts the next process() call on a grid point, so it looks for ramps before it renders a
    // frame.
    framesToDesign = 0;
    for (auto& filters : bandPasses)
        filters.reset();
}

FormantFilterEngine::Design FormantFilterEngine::currentDesign() const noexcept
{
    // The order is a contract with design(): index 0 is the width, 1 to 3 are per cent, 4 to 6 are
    // hertz.
    return { width.current(), aAmount.current(), eeAmount.current(), uAmount.current(),
             formantHz[0].current(), formantHz[1].current(), formantHz[2].current() };
}

FormantFilterEngine::Formants FormantFilterEngine::tableFrequencies (float a, float e, float u) noexcept
{
    const auto total = a + e + u;
    Formants frequencies;
    // Only the proportions of the amounts count: a = 0.6 with u = 0.3 gives a first formant of
    // (0.6 * 660 + 0.3 * 300) / 0.9 = 540 Hz. The threshold also keeps the division away from
    // zero.
    for (size_t k = 0; k < frequencies.size(); ++k)
        frequencies[k] = total < 0.01f ? vowelA[k]
                                       : (a * vowelA[k] + e * vowelEE[k] + u * vowelU[k]) / total;
    return frequencies;
}

void FormantFilterEngine::updateFilters()
{
    design (currentDesign());
}

void FormantFilterEngine::setGains (float strongestAmount) noexcept
{
    // At an amount of 0.5 these are +15 dB (5.62) and -7.5 dB (0.42). At 0 both are 1, so the
    // clipped formants are still added to the input.
    formantGain = mg::gainFromDecibels (30.0f * strongestAmount);
    sumGain = mg::gainFromDecibels (-15.0f * strongestAmount);
}

void FormantFilterEngine::design (const Design& values)
{
    designed = values;
    const auto a = values[1] / 100.0f, e = values[2] / 100.0f, u = values[3] / 100.0f;
    for (size_t k = 0; k < formantFrequencies.size(); ++k)
        formantFrequencies[k] = values[4 + k];

    setGains (juce::jmax (a, e, u));

    // The band-pass design divides by Q, so it must stay above zero.
    const auto q = juce::jmax (0.01f, values[0]);
    for (size_t k = 0; k < formantFrequencies.size(); ++k)
    {
        // The clamp affects the coefficients alone; getFormantFrequencies() still reports the
        // unclamped value.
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
    // This advances the filter state, so it must run exactly once per frame of a channel, in time
    // order.
    bandPasses[parity].process (x, formants);
    for (size_t r = 0; r < formants.size(); ++r)
        formants[r] = formants[r] * formantLevels[r];

    return BandPasses::lane (formants, 0) + BandPasses::lane (formants, 1) + BandPasses::lane (formants, 2);
}

void FormantFilterEngine::shapeChunk (float* samples, size_t parity, int length) const noexcept
{
    const auto& sums = formantSums[parity];
    // The samples still hold the dry input here, which is why the sums are gathered first. At full
    // amount, a sum clipped to 1 and an input of 0.5 give (31.62 + 0.5) * 0.178, about 5.71.
    for (int i = 0; i < length; ++i)
        samples[i] = (formantGains[(size_t) i] * mg::softClipAndLimit (sums[(size_t) i]) + samples[i]) * sumGains[(size_t) i];
}

// The length must not exceed chunkLength, the size of the work arrays; process() passes at most 64
// at rest and 16 during a ramp.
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

    // The amounts take over their targets before destination() is read below, so the formants head
    // for this block's values.
    for (auto* value : { &width, &aAmount, &eeAmount, &uAmount })
        value->beginBlock();

    const auto heading = tableFrequencies (aAmount.destination() / 100.0f, eeAmount.destination() / 100.0f, uAmount.destination() / 100.0f);
    for (size_t k = 0; k < formantHz.size(); ++k)
    {
        formantHz[k].setTarget (heading[k]);
        formantHz[k].beginBlock();
    }

    // The designs lie on a grid of designInterval frames that starts where the ramps start and runs
    // on across block ends, so where the host cuts its blocks does not move them. While a ramp runs,
    // the filters follow at every grid point and the gains every frame; at rest, a new design only
    // when the values moved since the last one.
    for (int start = 0; start < numSamples;)
    {
        // A block may end inside an interval: 100 frames from the start of a ramp are six
        // intervals and 4 frames, which leaves 12 for the next block.
        if (framesToDesign == 0)
        {
            if (! isRamping())
            {
                // The last design of a ramp predates its final values; this comparison catches up
                // with them at the first grid point after the ramp.
                if (currentDesign() != designed)
                    updateFilters();

                // Nothing moves until the block ends, so the gains are constant and framesToDesign
                // stays 0 for the next block's check.
                for (; start < numSamples; start += chunkLength)
                {
                    const auto length = juce::jmin (chunkLength, numSamples - start);
                    std::fill_n (formantGains.begin(), length, formantGain);
                    std::fill_n (sumGains.begin(), length, sumGain);
                    processChunk (channels, numChannels, start, length);
                }
                return;
            }

            updateFilters();
            framesToDesign = designInterval;
        }

        const auto length = juce::jmin (framesToDesign, numSamples - start);
        for (int i = 0; i < length; ++i)
        {
            // The results of these steps are not used here; the next grid point reads them through
            // current().
            width.next();
            for (auto& frequency : formantHz)
                frequency.next();
            const auto a = aAmount.next() / 100.0f, e = eeAmount.next() / 100.0f, u = uAmount.next() / 100.0f;
            // The last frame's gains stay in the members, where the path at rest picks them up.
            setGains (juce::jmax (a, e, u));
            formantGains[(size_t) i] = formantGain;
            sumGains[(size_t) i] = sumGain;
        }

        processChunk (channels, numChannels, start, length);
        framesToDesign -= length;
        start += length;
    }
}

bool FormantFilterEngine::isRamping() const noexcept
{
    const auto ramping = [] (const mg::SmoothedTarget& value) { return value.isRamping(); };
    return std::any_of (formantHz.begin(), formantHz.end(), ramping)
        || ramping (width) || ramping (aAmount) || ramping (eeAmount) || ramping (uAmount);
}
