#include "tests/support/PluginTestSupport.h"
#include <juce_dsp/juce_dsp.h>

using namespace mg::test;

namespace
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 256, length = 28800, settled = 4800, changeAt = 40 * blockSize;

    /** The peak above 8 kHz (an eighth-order Butterworth high-pass) from `settled` on. */
    float peakAbove8kHz (const juce::AudioBuffer<float>& signal)
    {
        auto sections = juce::dsp::FilterDesign<float>::designIIRHighpassHighOrderButterworthMethod (8000.0f, rate, 8);
        float highest = 0.0f;
        for (int channel = 0; channel < signal.getNumChannels(); ++channel)
        {
            std::vector<juce::dsp::IIR::Filter<float>> filters;
            for (auto& section : sections)
                filters.emplace_back (section);

            for (int n = 0; n < signal.getNumSamples(); ++n)
            {
                auto y = signal.getSample (channel, n);
                for (auto& filter : filters)
                    y = filter.processSample (y);
                if (n >= settled)
                    highest = juce::jmax (highest, std::abs (y));
            }
        }
        return highest;
    }

    /** A 220 Hz sine at -12 dBFS in 256-sample blocks; the parameter moves from `from` to `to` at
        `changeAt`, at once or in block steps over 100 ms, as hosts send drawn automation. */
    juce::AudioBuffer<float> run (const juce::String& id, float from, float to, bool ramp, bool changes = true)
    {
        auto plugin = createPlugin();
        setParameter (*plugin, id, from);
        prepare (*plugin, rate, blockSize);

        auto signal = sineSignal (2, length, 220.0, rate, 0.25f);
        const auto rampBlocks = ramp ? (int) (0.1 * rate / blockSize) : 1;
        for (int start = 0; start < length; start += blockSize)
        {
            const auto step = (start - changeAt) / blockSize + 1;
            if (changes && start >= changeAt && step <= rampBlocks)
                setParameter (*plugin, id, from + (to - from) * (float) step / (float) rampBlocks);

            juce::AudioBuffer<float> block (signal.getArrayOfWritePointers(), 2, start, juce::jmin (blockSize, length - start));
            process (*plugin, block);
        }
        return signal;
    }
}

TEST (FormantFilterAutomation, JumpsAndRampsLeaveNoClickAbove8kHz)
{
    // Each continuous parameter from its default to 75 % of its range: what the moved run has above
    // 8 kHz must stay within -60 dBFS of the more of the two steady runs.
    struct Case { const char* id; float from, to; };
    const Case cases[] {
        { "input", 0.0f, 12.0f }, { "output", 0.0f, 12.0f }, { "aVowel", 0.0f, 75.0f }, { "eeVowel", 0.0f, 75.0f },
        { "uVowel", 0.0f, 75.0f }, { "mix", 100.0f, 25.0f }, { "width", 5.0f, 8.5f },
    };

    for (const auto& c : cases)
    {
        const auto steady = juce::jmax (peakAbove8kHz (run (c.id, c.from, c.to, false, false)),
                                        peakAbove8kHz (run (c.id, c.to, c.to, false, false)));
        for (const bool ramp : { false, true })
        {
            const auto moved = peakAbove8kHz (run (c.id, c.from, c.to, ramp));
            EXPECT_LE (moved, steady + 0.001f) << c.id << (ramp ? " ramp" : " jump");
        }
    }
}
