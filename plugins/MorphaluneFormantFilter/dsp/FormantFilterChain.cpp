#include "dsp/FormantFilterChain.h"
#include "frame/dsp/Decibels.h"
#include "frame/dsp/GainStages.h"
#include <algorithm>

namespace
{
    /** The block's values of a smoother through `map`, one per frame: worked out frame by frame
        while it ramps, its resting value otherwise. */
    template <typename Map>
    const float* framesOf (mg::SmoothedTarget& value, std::vector<float>& frames, int numSamples, Map&& map) noexcept
    {
        value.beginBlock();
        if (value.isRamping())
            for (int n = 0; n < numSamples; ++n)
                frames[(size_t) n] = map (value.next());
        else
            std::fill_n (frames.begin(), numSamples, map (value.current()));

        return frames.data();
    }

    float gainOf (float decibels) noexcept { return mg::gainFromDecibels (decibels); }
}

void FormantFilterChain::prepare (double sampleRate, int maximumBlockSize, int numChannels)
{
    const auto frames = juce::jmax (1, maximumBlockSize);
    dry.setSize (juce::jmax (1, numChannels), frames);
    wet.setSize (juce::jmax (1, numChannels), frames);
    for (auto* values : { &inputGains, &wetShares, &outputGains })
        values->assign ((size_t) frames, 0.0f);

    engine.prepare (sampleRate);
    for (auto* value : { &inputDb, &outputDb, &mixPercent })
        value->prepare (sampleRate, FormantFilterEngine::rampSeconds);
}

void FormantFilterChain::process (juce::AudioBuffer<float>& buffer, int numChannels)
{
    numChannels = juce::jmin (numChannels, buffer.getNumChannels(), wet.getNumChannels());
    const auto numSamples = juce::jmin (buffer.getNumSamples(), wet.getNumSamples());
    jassert (numSamples == buffer.getNumSamples());

    const auto* inputGain = framesOf (inputDb, inputGains, numSamples, gainOf);
    const auto* wetShare = framesOf (mixPercent, wetShares, numSamples, [] (float percent) { return percent / 100.0f; });
    const auto* outputGain = framesOf (outputDb, outputGains, numSamples, gainOf);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* source = buffer.getReadPointer (channel);
        auto* dryOut = dry.getWritePointer (channel);
        auto* wetOut = wet.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
            dryOut[n] = wetOut[n] = mg::driveStage (source[n], inputGain[n]);
    }

    juce::AudioBuffer<float> wetBlock (wet.getArrayOfWritePointers(), numChannels, numSamples);
    engine.process (wetBlock, numChannels);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* dryIn = dry.getReadPointer (channel);
        const auto* wetIn = wet.getReadPointer (channel);
        auto* out = buffer.getWritePointer (channel);

        for (int n = 0; n < numSamples; ++n)
            out[n] = mg::driveStage (mg::dryWetMix (dryIn[n], wetIn[n], wetShare[n]), outputGain[n]);
    }
}
