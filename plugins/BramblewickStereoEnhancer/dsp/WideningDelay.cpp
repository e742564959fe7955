/*
 * High-passes a mono signal and delays it, one sample at a time. prepare() sizes the delay,
 * reset() sets the starting cutoff and delay, and processSample() then takes both values anew with
 * each sample.
 */
#include "dsp/WideningDelay.h"
#include "frame/dsp/FilterLimits.h"

namespace
{
    using Designs = mg::BiquadDesigns;
}

void WideningDelay::prepare (double rate)
{
    sampleRate = static_cast<float> (rate);

    // One delay channel: only the mono sum is delayed.
    delayLine.prepare ({ rate, 1, 1 });
    // At 48 kHz this makes room for 1440 samples.
    delayLine.setMaximumDelayInSamples (static_cast<int> (sampleRate * 0.03f));

    // No real cutoff equals -1, so the next setCutoff() redesigns the filter for the new rate even
    // if the cutoff itself is unchanged.
    designedCutoff = -1.0f;
    highPass.setCoefficients (Designs::makeHighPass (sampleRate, mg::clampFilterFrequency (10.0, static_cast<double> (sampleRate))));
    highPass.reset();
}

void WideningDelay::reset (float cutoffHz, float delayInSamples)
{
    highPass.reset();
    setCutoff (cutoffHz);
    delayLine.reset();
    delayLine.setDelay (juce::jlimit (0.0f, maximumDelayInSamples(), delayInSamples));
}

void WideningDelay::setCutoff (float cutoffHz) noexcept
{
    if (cutoffHz == designedCutoff)
        return;

    designedCutoff = cutoffHz;
    highPass.setCoefficients (Designs::makeHighPass (sampleRate, mg::clampFilterFrequency (static_cast<double> (cutoffHz), static_cast<double> (sampleRate))));
}

float WideningDelay::processSample (float mono, float cutoffHz, float delayInSamples) noexcept
{
    setCutoff (cutoffHz);
    const auto filtered = highPass.processSample (mono);

    delayLine.setDelay (juce::jlimit (0.0f, maximumDelayInSamples(), delayInSamples));
    // Pushing before popping lets a delay of 0 return the sample just filtered.
    delayLine.pushSample (0, filtered);
    return delayLine.popSample (0);
}
