/*
 * Processes a block in place, one sample at a time. The mean of the channels feeds the widening
 * delay, then the even channels are averaged into a left side and the odd ones into a right side,
 * and both are mixed with the delayed signal. prepare has to come before process, because it sizes
 * the delay and sets the rate that turns seconds into samples.
 */
#include "dsp/StereoWidener.h"
#include "frame/dsp/SampleRate.h"
#include <cmath>

void StereoWidener::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = mg::usableSampleRate (spec.sampleRate);
    widening.prepare (sampleRate);
    reset();
}

void StereoWidener::reset()
{
    // The wideness ramp takes 0.02 s in single precision (881 steps at 44.1 kHz), the others 0.02 s
    // in double precision (882 steps).
    wideness.prepare (sampleRate, static_cast<double> (0.02f));
    lowBypass.prepare (sampleRate, 0.02);
    pan.prepare (sampleRate, 0.02);
    checkMono = false;

    // Comes after the smoothers are prepared, since the filter and the delay start from their
    // current values.
    widening.reset (lowBypass.current(), delayInSamples (wideningAmount (wideness.current())));
}

// Linear in t: at 44.1 kHz, t = 0.5 gives 0.0085 s, about 374.9 samples.
float StereoWidener::delayInSamples (float t) const noexcept
{
    return ((maxDelaySeconds - minDelaySeconds) * t + minDelaySeconds) * sampleRate;
}

void StereoWidener::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();
    if (numChannels == 0)
        return;

    wideness.beginBlock();
    lowBypass.beginBlock();
    pan.beginBlock();
    checkMono = checkMonoTarget;

    // Three channels count as two on the left and one on the right.
    const auto numEven = static_cast<float> ((numChannels + 1) / 2);
    const auto numOdd = static_cast<float> (numChannels / 2);

    for (size_t i = 0; i < numSamples; ++i)
    {
        float sum = 0.0f;
        for (size_t c = 0; c < numChannels; ++c)
            sum += block.getSample ((int) c, (int) i);
        const auto mono = sum / static_cast<float> (numChannels);

        const auto cutoff = lowBypass.next();
        // 100 % gives t = 0, 200 % gives 0.5 and 300 % gives 1.
        const auto t = wideningAmount (wideness.next());
        const auto delayed = widening.processSample (mono, cutoff, delayInSamples (t));

        // Also keeps the division by numOdd away from 0, its value for one channel.
        if (numChannels == 1)
            continue;

        float left = 0.0f, right = 0.0f;
        for (size_t c = 0; c < numChannels; ++c)
            ((c & 1) == 0 ? left : right) += (1.0f - t) * block.getSample ((int) c, (int) i);
        left /= numEven;
        right /= numOdd;

        const auto p = pan.next();
        // At pan -25 this is 1 - 25 / 50 = 0.5, applied to the right side only.
        const auto attenuation = 1.0f - std::abs (p) / 50.0f;
        const auto leftDirect = p < 0.0f ? left : left * attenuation;
        const auto rightDirect = p < 0.0f ? right * attenuation : right;

        // left and right already carry the factor 1 - t: at t = 0.5 and pan 0, a left input of 1
        // contributes 0.5 * 0.5 + 0.5 = 0.75.
        const auto leftOut = t * (delayed + left) + leftDirect;
        const auto rightOut = t * (right - delayed) + rightDirect;
        const auto folded = (leftOut + rightOut) * 0.5f;

        for (size_t c = 0; c < numChannels; ++c)
            block.setSample ((int) c, (int) i, checkMono ? folded : ((c & 1) == 0 ? leftOut : rightOut));
    }
}
