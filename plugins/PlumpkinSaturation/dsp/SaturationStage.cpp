/*
 * Turns each input sample into a saturated one, in place. For every sample frame process() takes
 * one value from each of the three smoothers and hands them to saturate() for each channel;
 * saturate() runs shape() and then softClip(), and blends the result with the input. prepare() has
 * to come first, since it gives the smoothers their ramp length.
 */
#include "dsp/SaturationStage.h"
#include "frame/dsp/Decibels.h"
#include <cmath>

void SaturationStage::prepare (double newSampleRate) noexcept
{
    sampleRate = static_cast<float> (newSampleRate);
    for (auto* smoother : { &driveDb, &mix, &outputDb })
        smoother->prepare (sampleRate, rampSeconds);
}

float SaturationStage::shape (float d) noexcept
{
    if (d >= 0.0f)
        return std::tanh (d);

    // The fold: a sine term in the drive product bends the negative half away from plain tanh.
    const auto fold = static_cast<double> (std::sin (juce::MathConstants<float>::pi * d)) * (0.2 * d);
    // For d = -0.5 the fold is -1 x -0.1 = 0.1, so the result is -0.4785 - 0.1 = -0.5785.
    return static_cast<float> (static_cast<double> (std::tanh (std::sinh (d))) - fold);
}

float SaturationStage::softClip (double b) noexcept
{
    const auto magnitude = std::abs (b);
    const auto h = b * b;
    // The denominator is 1 at b = 0 and grows with the magnitude, so the result starts at 0 and
    // approaches 1. b = 0.5 gives 1.8558 and so 0.4612.
    const auto denominator = 1.0 + magnitude + h + 0.66422417311781 * h * magnitude + 0.36483285408241 * h * h;
    const auto y = static_cast<float> (1.0 - 1.0 / denominator);
    return b < 0.0 ? -y : y;
}

float SaturationStage::saturate (float x, float drive, float wet, float output) noexcept
{
    // A drive of 12 dB gives 3 dB here and 12 dB after the curve.
    const auto preGain = mg::gainFromDecibels (drive * 6.0f / 24.0f);
    const auto postGain = mg::gainFromDecibels (drive);

    const auto e = shape (preGain * x);
    const auto y = softClip (0.5 * static_cast<double> (postGain * e));

    const auto w = static_cast<double> (wet * y) + (1.0 - static_cast<double> (wet)) * static_cast<double> (x);
    return static_cast<float> (w * makeUp * static_cast<double> (mg::gainFromDecibels (output)));
}

void SaturationStage::process (juce::AudioBuffer<float>& buffer) noexcept
{
    const auto numChannels = buffer.getNumChannels();
    auto* const* channels = buffer.getArrayOfWritePointers();

    driveDb.beginBlock();
    mix.beginBlock();
    outputDb.beginBlock();

    for (int n = 0; n < buffer.getNumSamples(); ++n)
    {
        // Stepped outside the channel loop: inside it, two channels would run the ramps at double
        // speed and get different values.
        const auto drive = driveDb.next();
        const auto wet = mix.next();
        const auto output = outputDb.next();

        for (int channel = 0; channel < numChannels; ++channel)
            channels[channel][n] = saturate (channels[channel][n], drive, wet, output);
    }
}
