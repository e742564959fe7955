#include "dsp/VibratoEngine.h"
#include "frame/dsp/GainStages.h"
#include "frame/dsp/NoteLengths.h"
#include <cmath>

namespace
{
    constexpr double twoPi = juce::MathConstants<double>::twoPi;
}

VibratoEngine::VibratoEngine()
{
    for (int i = 0; i < numNotes; ++i)
        noteBeats[(size_t) i] = mg::NoteLengths::inQuarterNotes (i);
}

void VibratoEngine::prepare (double newSampleRate, int maximumBlockSize, int numChannels)
{
    sampleRate = static_cast<float> (newSampleRate);
    bufferLength = static_cast<int> (sampleRate) + maximumBlockSize;
    delayBuffer.setSize (juce::jmax (1, numChannels), bufferLength);
    delayBuffer.clear();
    writePos = 0;
    phase = 0.0;

    for (auto* value : { &depthMs, &speedHz, &mixPercent })
        value->prepare (newSampleRate, 0.02);
}

double VibratoEngine::noteRateHz (double bpm) const noexcept
{
    if (! (std::isfinite (bpm) && bpm > 0.0))
        bpm = 120.0;

    const auto note = juce::jlimit (0, numNotes - 1, static_cast<int> (syncedIndex));
    return 1.0 / ((60.0 / bpm) * noteBeats[(size_t) note]);
}

void VibratoEngine::process (juce::AudioBuffer<float>& buffer, double bpm) noexcept
{
    const auto numChannels = juce::jmin (buffer.getNumChannels(), delayBuffer.getNumChannels());
    const auto numSamples = buffer.getNumSamples();
    if (numSamples == 0 || numChannels == 0 || bufferLength <= 1)
        return;

    for (auto* value : { &depthMs, &speedHz, &mixPercent })
        value->beginBlock();

    // A synchronised rate is taken once per block; a free one glides with its parameter.
    const auto synced = syncValue >= 0.5f;
    const auto radiansPerHz = twoPi / static_cast<double> (sampleRate);
    const auto syncedIncrement = juce::jlimit ((double) minRateHz, (double) maxRateHz, noteRateHz (bpm)) * radiansPerHz;
    const auto maxDelay = static_cast<float> (bufferLength - 2);

    for (int n = 0; n < numSamples; ++n)
    {
        const auto freeRate = speedHz.next(); // stepped in sync too: it is where its parameter is when sync goes off
        const auto increment = synced ? syncedIncrement : (double) juce::jlimit (minRateHz, maxRateHz, freeRate) * radiansPerHz;
        const auto sweep = ((std::sin (static_cast<float> (phase)) + 1.0f) * 0.5f * depthMs.next()) / 1000.0f * sampleRate;
        const auto delay = juce::jlimit (0.0f, maxDelay, sweep);

        // The read position writePos - delay, split into a slot and a fraction before it is wrapped
        // into the ring: a position just below a whole slot never rounds onto the slot a ring later.
        const auto whole = static_cast<int> (delay);
        const auto part = delay - static_cast<float> (whole);
        auto i0 = writePos - whole - (part > 0.0f ? 1 : 0);
        if (i0 < 0)
            i0 += bufferLength;
        const auto i1 = i0 + 1 < bufferLength ? i0 + 1 : 0;
        const auto frac = part > 0.0f ? 1.0f - part : 0.0f;

        const auto m = juce::jlimit (0.0f, 100.0f, mixPercent.next()) / 100.0f;

        for (int c = 0; c < numChannels; ++c)
        {
            auto* ring = delayBuffer.getWritePointer (c);
            auto* samples = buffer.getWritePointer (c);
            const auto x = samples[n];
            ring[writePos] = x;
            const auto v = ring[i0] + frac * (ring[i1] - ring[i0]);
            samples[n] = mg::dryWetMix (x, v, m);
        }

        phase += increment;
        if (phase > twoPi)
            phase -= twoPi;

        writePos = writePos + 1 < bufferLength ? writePos + 1 : 0;
    }
}
