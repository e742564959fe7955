#pragma once

#include "tests/support/PluginTestSupport.h"

namespace slowmire
{
    struct Setting { const char* id; float value; };

    /** A delay whose parameters were set before its first preparation, so nothing ramps. */
    inline std::unique_ptr<juce::AudioProcessor> preparedDelay (double sampleRate, mg::test::Layout layout,
                                                                std::initializer_list<Setting> settings)
    {
        auto delay = mg::test::createPlugin();
        for (const auto& s : settings)
            mg::test::setParameter (*delay, s.id, s.value);
        mg::test::prepare (*delay, sampleRate, 512, layout);
        return delay;
    }

    /** A single sample of 1 on the given channels at sample 0, silence elsewhere. */
    inline juce::AudioBuffer<float> impulse (int channels, int samples, std::initializer_list<int> onChannels)
    {
        auto signal = mg::test::constantSignal (channels, samples, 0.0f);
        for (auto c : onChannels)
            signal.setSample (c, 0, 1.0f);
        return signal;
    }

    /** The first sample whose magnitude exceeds the threshold (-1 when there is none). */
    inline int firstAbove (const juce::AudioBuffer<float>& signal, int channel, float threshold, int from = 0)
    {
        for (int n = from; n < signal.getNumSamples(); ++n)
            if (std::abs (signal.getSample (channel, n)) > threshold)
                return n;
        return -1;
    }

    /** The largest magnitude within [start, end). */
    inline float peakBetween (const juce::AudioBuffer<float>& signal, int channel, int start, int end)
    {
        return signal.getMagnitude (channel, start, juce::jmin (end, signal.getNumSamples()) - start);
    }
}
