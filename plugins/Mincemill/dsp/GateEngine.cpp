#include "dsp/GateEngine.h"
#include "frame/dsp/SampleRate.h"
#include <cmath>

namespace
{
    // The longest cycle the sample counter is allowed to reach (about 6.7 hours at 44.1 kHz).
    constexpr double longestPeriod = 1073741824.0; // 2^30
}

//==============================================================================
void FadeRamp::reset() noexcept
{
    counter = 0;
    done = false;
}

int FadeRamp::length() const noexcept
{
    return static_cast<int> (seconds * sampleRate);
}

float FadeRamp::process (float start, float target) noexcept
{
    if (done)
        return target;

    const auto steps = length();
    if (counter < steps)
    {
        const auto t = static_cast<float> (counter) / static_cast<float> (steps);
        ++counter;
        return (1.0f - t) * start + t * target;
    }

    done = true;
    return target;
}

//==============================================================================
GateEngine::GateEngine()
{
    for (int i = 0; i < mg::NoteLengths::count; ++i)
        noteLengths[(size_t) i] = mg::NoteLengths::inQuarterNotes (i);
}

void GateEngine::prepare (double newSampleRate)
{
    sampleRate = mg::usableSampleRate (newSampleRate);
    reset();

    for (auto* ramp : { &fadeInLeft, &fadeInRight, &fadeOutLeft, &fadeOutRight })
        ramp->sampleRate = sampleRate;
}

int GateEngine::currentRateIndex() const noexcept
{
    return juce::jlimit (0, mg::NoteLengths::count - 1, rateIndex.load());
}

double GateEngine::exactPeriod (double tempo, int index) const noexcept
{
    return (60.0 / tempo) * noteLengths[(size_t) index] * static_cast<double> (sampleRate);
}

bool GateEngine::givesUsablePeriod (double tempo, int index) const noexcept
{
    if (! (std::isfinite (tempo) && tempo > 0.0))
        return false;

    const auto exact = exactPeriod (tempo, index);
    return exact >= 1.0 && exact <= longestPeriod;
}

double GateEngine::usableTempo (double tempo, int index) const noexcept
{
    return givesUsablePeriod (tempo, index) ? tempo : fallbackBpm;
}

void GateEngine::reset() noexcept
{
    carriedFraction = 0.0;
    beginCycle();
}

void GateEngine::beginCycle() noexcept
{
    // The stored tempo was usable for the note value it arrived with; a later, shorter note value
    // or a lower sample rate may no longer give a whole sample, so the period is checked again.
    const auto index = currentRateIndex();
    const auto exact = juce::jlimit (1.0, longestPeriod, exactPeriod (usableTempo (bpm, index), index));

    // Whole samples, the fraction left over carried on: the cycle is one sample longer whenever
    // the carried fractions reach a whole one.
    const auto length = exact + carriedFraction;
    period = static_cast<int> (length);
    carriedFraction = juce::jlimit (0.0, 1.0, length - static_cast<double> (period));
    position = 0;

    for (auto* ramp : { &fadeInLeft, &fadeInRight, &fadeOutLeft, &fadeOutRight })
        ramp->reset();
}

void GateEngine::process (juce::AudioBuffer<float>& buffer, double hostBpm, bool isPlaying) noexcept
{
    if (! isPlaying)
    {
        reset();
        return;
    }

    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = buffer.getNumChannels();
    if (numSamples == 0)
        return;

    // Tempos are compared in whole hundredths of a beat per minute. Truncating in floating point
    // gives the same hundredths as an integer conversion without its range limit.
    const auto tempo = usableTempo (hostBpm, currentRateIndex());
    const auto key = std::trunc (tempo * 100.0);
    auto* const* channels = buffer.getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        if (position >= period)
            beginCycle();

        if (std::trunc (bpm * 100.0) != key)
            bpm = tempo;

        const auto half = static_cast<int> (static_cast<float> (period) * 0.5f);
        const auto open = position < half;

        for (int c = 0; c < numChannels; ++c)
        {
            const auto even = (c & 1) == 0;
            auto& x = channels[c][i];

            if (open)
            {
                x = (even ? fadeInLeft : fadeInRight).process (0.0f, x);
                fadeOutLeft.reset();
                fadeOutRight.reset();
            }
            else
            {
                x = (even ? fadeOutLeft : fadeOutRight).process (x, 0.0f);
                fadeInLeft.reset();
                fadeInRight.reset();
            }
        }

        ++position;
    }
}
