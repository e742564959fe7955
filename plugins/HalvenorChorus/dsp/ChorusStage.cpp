/*
 * Runs a block through two working copies: both are filled from the driven input, the wet one goes
 * through the chorus, low-pass and saturation, and the two are blended back into the caller's
 * buffer. prepare() must come first, since it sizes the copies that bound the channels and samples
 * process() can handle.
 */
#include "dsp/ChorusStage.h"
#include "frame/dsp/Decibels.h"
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

    updateFilters();
    // Reset follows the coefficients because it sizes each filter's state for the current filter
    // order.
    for (auto& filter : lowPass)
        filter.reset();

    chorus.prepare (spec);
    chorus.reset();
}

void ChorusStage::updateFilters()
{
    const auto cutoff = mg::clampFilterFrequency (12000.0f, sampleRate);
    mg::setCoefficients (lowPass, juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (sampleRate, cutoff, 0.4f));
}

void ChorusStage::process (juce::AudioBuffer<float>& buffer, int numChannels, const std::atomic<float>& mixPercent)
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), wet.getNumChannels());
    const auto numSamples = buffer.getNumSamples();
    jassert (numSamples <= wet.getNumSamples());

    mg::driveIntoCopies (buffer, dry, wet, numChannels, numSamples, mg::gainFromDecibels (inputDb.load()));

    updateFilters();

    chorus.setRate (rate);
    chorus.setDepth (depth / 100.0f);
    chorus.setCentreDelay (delay);
    chorus.setFeedback (feedback / 100.0f);
    chorus.setMix (1.0f);

    // The copies are sized for the largest block, so the view is cut down to the samples in use.
    auto wetBlock = juce::dsp::AudioBlock<float> (wet).getSubsetChannelBlock (0, (size_t) numChannels)
                                                       .getSubBlock (0, (size_t) numSamples);
    chorus.process (juce::dsp::ProcessContextReplacing<float> (wetBlock));

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto& filter = lowPass[(size_t) (channel & 1)];
        auto* samples = wet.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
        {
            const auto y = filter.processSample (samples[n]);
            // The squared term makes the curve lopsided: 0.5 gives tanh (0.575) = 0.519, but -0.5
            // gives tanh (-0.425) = -0.401. Zero stays zero.
            samples[n] = std::tanh (y + 0.3f * y * y);
        }
    }

    mg::mixThenDrive (buffer, dry, wet, numChannels, numSamples, mixPercent, mg::gainFromDecibels (outputDb.load()));
}
