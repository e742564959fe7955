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
    frameGains.setSize (3, samples);

    for (auto* value : { &mix, &inputGain, &outputGain })
        value->prepare (spec.sampleRate, 0.02);

    updateFilters();
    for (auto& filter : lowPass)
        filter.reset();

    chorus.prepare (spec);
}

void ChorusStage::setInputGain (float decibels) noexcept
{
    inputGain.setTarget (mg::gainFromDecibels (decibels));
}

void ChorusStage::setOutputGain (float decibels) noexcept
{
    outputGain.setTarget (mg::gainFromDecibels (decibels));
}

void ChorusStage::updateFilters()
{
    const auto cutoff = mg::clampFilterFrequency (12000.0f, sampleRate);
    mg::setCoefficients (lowPass, juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (sampleRate, cutoff, 0.4f));
}

void ChorusStage::process (juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), wet.getNumChannels());
    const auto numSamples = juce::jmin (buffer.getNumSamples(), wet.getNumSamples());

    auto* inGains = frameGains.getWritePointer (0);
    auto* mixes = frameGains.getWritePointer (1);
    auto* outGains = frameGains.getWritePointer (2);
    for (auto* value : { &mix, &inputGain, &outputGain })
        value->beginBlock();
    for (int n = 0; n < numSamples; ++n)
    {
        inGains[n] = inputGain.next();
        mixes[n] = mix.next();
        outGains[n] = outputGain.next();
    }

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* in = buffer.getReadPointer (channel);
        auto* dryOut = dry.getWritePointer (channel);
        auto* wetOut = wet.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
            dryOut[n] = wetOut[n] = mg::driveStage (in[n], inGains[n]);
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
            samples[n] = std::tanh (y + 0.3f * y * y);
        }
    }

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* dryIn = dry.getReadPointer (channel);
        const auto* wetIn = wet.getReadPointer (channel);
        auto* out = buffer.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
            out[n] = mg::driveStage (mg::dryWetMix (dryIn[n], wetIn[n], mixes[n]), outGains[n]);
    }
}
