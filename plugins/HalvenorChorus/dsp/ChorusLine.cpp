/*
 * Runs each channel through a swept delay line with feedback. process() works in two passes: the
 * first advances the glides and the oscillator once per frame and stores delay and feedback, the
 * second replays them for every channel. Phase and last outputs carry over between blocks.
 */
#include "dsp/ChorusLine.h"
#include <cmath>

namespace
{
    constexpr double glideSeconds = 0.02;
    constexpr float sweepMs = 20.0f * 0.5f;  // the sweep either side of the centre at full depth
    constexpr float shortestDelayMs = 1.0f;
}

void ChorusLine::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    for (auto* value : { &rateHz, &depth, &centreDelayMs, &feedback })
        value->prepare (sampleRate, glideSeconds);

    // Centre and sweep at their largest, plus one sample: 60 ms at 48 kHz gives 2880 + 1 = 2881.
    const auto longest = (int) std::ceil ((maxCentreDelayMs + sweepMs) * sampleRate / 1000.0) + 1;
    line.prepare (spec);
    line.setMaximumDelayInSamples (longest);
    line.reset();

    lastOutput.assign (spec.numChannels, 0.0f);
    frameValues.setSize (2, (int) spec.maximumBlockSize);
    phase = 0.0f;
}

void ChorusLine::process (const juce::dsp::AudioBlock<float>& block) noexcept
{
    const auto numChannels = juce::jmin (block.getNumChannels(), lastOutput.size());
    const auto numSamples = juce::jmin ((int) block.getNumSamples(), frameValues.getNumSamples());

    for (auto* value : { &rateHz, &depth, &centreDelayMs, &feedback })
        value->beginBlock();

    // The values every channel of a frame shares, worked out once per frame.
    auto* delays = frameValues.getWritePointer (0);
    auto* feedbacks = frameValues.getWritePointer (1);
    const auto baseIncrement = juce::MathConstants<float>::twoPi / static_cast<float> (sampleRate);

    for (int n = 0; n < numSamples; ++n)
    {
        const auto sweep = std::sin (phase - juce::MathConstants<float>::pi) * (depth.next() * 0.5f);
        // A centre of 5 ms with a sweep of -10 ms would give -5 ms, a read ahead of the input, so
        // it is held at 1 ms.
        const auto delayMs = juce::jmax (shortestDelayMs, 20.0f * sweep + centreDelayMs.next());
        delays[n] = static_cast<float> (delayMs * sampleRate / 1000.0);
        feedbacks[n] = feedback.next();

        phase += baseIncrement * rateHz.next();
        while (phase >= juce::MathConstants<float>::twoPi)
            phase -= juce::MathConstants<float>::twoPi;
    }

    for (size_t channel = 0; channel < numChannels; ++channel)
    {
        auto* samples = block.getChannelPointer (channel);
        auto last = lastOutput[channel];
        const auto c = (int) channel;

        for (int n = 0; n < numSamples; ++n)
        {
            line.pushSample (c, samples[n] - last);
            // The line has one delay setting for all channels, so it is set again for each sample
            // before the read.
            line.setDelay (delays[n]);
            const auto output = line.popSample (c);
            samples[n] = output;
            last = output * feedbacks[n];
        }

        lastOutput[channel] = last;
    }
}
