/*
 * Drives, quantises and mixes audio in place, one sample frame at a time. process() advances the
 * three smoothers, frameValues() turns their values into the factors of that frame, and crush()
 * applies them to each channel's sample. Both helpers are static and keep no state, so the
 * smoothers alone carry over between blocks. prepare() has to come first, as it sets their ramps
 * for the sample rate.
 */
#include "dsp/BitcrusherStage.h"
#include "frame/dsp/Decibels.h"
#include <cmath>

namespace
{
    // Truncation towards zero through a 32-bit integer; what does not fit (only a damaged input
    // can get there) reads 0.
    double truncated (double value) noexcept
    {
        return std::abs (value) < 2147483647.0 ? static_cast<double> (static_cast<juce::int32> (value)) : 0.0;
    }
}

void BitcrusherStage::prepare (double newSampleRate) noexcept
{
    sampleRate = static_cast<float> (newSampleRate);
    // Goes through pointers so that the members themselves are prepared, not copies.
    for (auto* smoother : { &bitDepth, &mix, &gainDb })
        smoother->prepare (sampleRate, rampSeconds);
}

BitcrusherStage::Frame BitcrusherStage::frameValues (float gainDb, float mixPercent, float crushPercent) noexcept
{
    // The level count halves for each 6.25 % of crush: 0 % gives 2^16 = 65536, 50 % gives 2^8 =
    // 256 and 100 % gives 2^0 = 1.
    const auto wet = static_cast<double> (mixPercent) / 100.0;
    return { mg::gainFromDecibels (gainDb),
             wet,
             mg::gainFromDecibels (-0.25 * wet),
             std::pow (2.0, 16.0 - static_cast<double> (crushPercent) / 100.0 * 16.0) };
}

float BitcrusherStage::crush (float x, const Frame& frame) noexcept
{
    constexpr float twoOverPi = 0.63661975f;

    // The arctangent times 2/pi stays within -1 to 1, and doubling it allows just under 2 in size.
    // With gain 1, x = 0.5 gives about 0.590.
    const auto driven = static_cast<float> (2.0 * static_cast<double> (std::atan (frame.gain * x) * twoOverPi));
    const auto a = static_cast<float> (static_cast<double> (driven) * frame.compensation);
    // At full mix that 0.590 is reduced to about 0.574. With 16 levels, 0.574 x 16 = 9.18
    // truncates to 9, and 9 / 16 = 0.5625.
    const auto q = static_cast<float> (truncated (static_cast<double> (a) * frame.levels) / frame.levels);

    // The dry part is the untouched input, so at wet 0 the volume has no effect either.
    return static_cast<float> (frame.wet * static_cast<double> (q) + (1.0 - frame.wet) * static_cast<double> (x));
}

void BitcrusherStage::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    bitDepth.beginBlock();
    mix.beginBlock();
    gainDb.beginBlock();

    for (size_t n = 0; n < numSamples; ++n)
    {
        // Stepping the smoothers inside the channel loop would make a stereo ramp twice as fast
        // and give the two channels different values.
        const auto gain = gainDb.next();
        const auto wet = mix.next();
        const auto frame = frameValues (gain, wet, bitDepth.next());

        for (size_t channel = 0; channel < numChannels; ++channel)
        {
            auto* samples = block.getChannelPointer (channel);
            samples[n] = crush (samples[n], frame);
        }
    }
}
