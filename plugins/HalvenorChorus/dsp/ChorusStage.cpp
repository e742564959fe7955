/*
 * Drives the input, splits it into a dry and a wet copy, sends the wet one through the chorus, a
 * low-pass and a saturator, and mixes both back into the buffer. prepare() must run first, as it
 * sizes the copies that process() works in.
 */
#include "dsp/ChorusStage.h"
#include "frame/dsp/FilterLimits.h"
#include "frame/dsp/GainStages.h"
#include <cmath>

void ChorusStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = static_cast<float> (spec.sampleRate);

    const auto channels = static_cast<int> (spec.numChannels);
    const auto samples = static_cast<int> (spec.maximumBlockSize);
    dry.setSize (channels, samples);
    wet.setSize (channels, samples);

    mixPercent.prepare (spec.sampleRate, 0.02);
    inputGain.prepare (spec.sampleRate, 0.02);
    outputGain.prepare (spec.sampleRate, 0.02);

    // Needs the sample rate stored above, from which the cutoff and the coefficients are worked
    // out.
    updateFilters();
    for (auto& filter : lowPass)
        filter.reset();

    chorus.prepare (spec);
}

void ChorusStage::updateFilters()
{
    const auto cutoff = mg::clampFilterFrequency (12000.0f, sampleRate);
    mg::setCoefficients (lowPass, juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (sampleRate, cutoff, 0.4f));
}

void ChorusStage::process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    // Limited to the prepared size, so the copies below never outgrow their buffers.
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), wet.getNumChannels());
    const auto numSamples = juce::jmin (buffer.getNumSamples(), wet.getNumSamples());

    mg::driveFrames (buffer.getArrayOfWritePointers(), numChannels, numSamples, inputGain);
    for (int channel = 0; channel < numChannels; ++channel)
    {
        // Copied after the drive, so the input gain acts on both dry and wet.
        dry.copyFrom (channel, 0, buffer, channel, 0, numSamples);
        wet.copyFrom (channel, 0, buffer, channel, 0, numSamples);
    }

    updateFilters();

    chorus.process (juce::dsp::AudioBlock<float> (wet).getSubsetChannelBlock (0, (size_t) numChannels)
                                                      .getSubBlock (0, (size_t) numSamples));

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto& filter = lowPass[(size_t) (channel & 1)];
        auto* samples = wet.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
        {
            const auto y = filter.processSample (samples[n]);
            // The squared term makes the curve lopsided: 0.5 becomes 0.519, but -0.5 only -0.401.
            samples[n] = std::tanh (y + 0.3f * y * y);
        }
    }

    mg::mixFrames (buffer.getArrayOfWritePointers(), dry.getArrayOfReadPointers(), wet.getArrayOfReadPointers(),
                   numChannels, numSamples, mixPercent, outputGain, [] (float y, float gain) { return mg::driveStage (y, gain); });
}
