// Host automation on a steady tone, as a mixing engineer draws it: one parameter at a time jumps to
// three quarters of its range (or to the row's own target, where the default lies there), or ramps
// there over 100 ms in host-block steps. Neither may leave content above 8 kHz beyond what the tone
// gives at the old or at the new setting held steady: a value taken once per block (or per sample
// without a glide) steps the output and clicks there.
// Runs against the plug-in this test program is built for, by its row of the table.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct GlideRow
    {
        juce::String plugin;
        std::vector<juce::String> parameters;                     // every continuous, sound-shaping one
        std::vector<std::pair<juce::String, float>> setting {};   // plain values set first: a mode that brings them in
        juce::String pending {};                                  // not empty: skipped, for this reason
        double toneHz = 220.0;                                    // the steady tone
        std::vector<std::pair<juce::String, float>> targets {};   // normalised targets other than 0.75
    };

    const std::vector<GlideRow>& glideTable()
    {
        // Mode switches and note lengths (oversampling, sync, ping-pong, shapes, keys, scales, note
        // choices) are left out: they may switch at once.
        static const std::vector<GlideRow> rows {
            { "Boomvale Bass Enhancer", { "intensity", "freq", "gain" } },
            { "Bramblewick Stereo Enhancer", { "wideness", "lowBypass", "pan" } },
            // 40 cents above A3, which the correction pulls down: the smoothing has something to act on.
            { "Cantorel Auto Pitch", { "smooth" }, {}, {}, 220.0 * 1.0233738 },
            { "Glimmerly Air Enhancer", { "air", "freq", "gain" } },
            { "Grimshell Clipper", { "gain", "output", "slope" } },
            { "Grittleby Bitcrusher", { "bitDepthCrush", "bitCrushGain", "bitCrushMix" } },
            { "Halvenor Chorus", { "rate", "depth", "delay", "feedback", "mix", "input", "output" } },
            { "Mincemill", { "input", "mix", "output" } },
            { "Morphalune Formant Filter", { "width", "mix", "input", "aVowel", "eeVowel", "uVowel", "output" } },
            { "Plumerin EQ", { "sub", "40_Hz", "160_Hz", "650_Hz", "2_5_kHz", "midAir", "highAir" } },
            { "Plumpkin Saturation", { "input", "compMix", "output" } },
            { "Slowmire Delay", { "lowCut", "highCut", "delayMix" } },
            // Down from the default -6 dB to -18 dB, with echoes 42 ms apart: the change recirculates
            // and comes out within the run.
            { "Slowmire Delay", { "feedback" }, { { "time", 3.0f } }, {}, 220.0, { { "feedback", 0.25f } } },
            { "Thumpwell Sidechain Effect", { "offset", "input", "mix", "output" } },
            { "Trillbug Pitch Shifter", { "pitch", "formant", "filter", "drive", "trillbugMix" } },
            { "Wandrel Pitch Vibrato Effect", { "vibrato", "mix" } },
            { "Wandrel Pitch Vibrato Effect", { "speed" }, { { "sync", 0.0f } } },
            { "Zorbex Sample Rate Degrader", { "degrade" } },
        };
        return rows;
    }

    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 256;
    constexpr int changeBlock = 56;                 // about 0.3 s of steady tone first
    constexpr int rampBlocks = 19;                  // 100 ms in block steps
    constexpr int tailSamples = 9600;               // 0.2 s after the ramp's end, plus the plug-in's latency
    constexpr float toneLevel = 0.25118864f;        // -12 dBFS
    constexpr float clickLimit = 0.001f;            // -60 dBFS

    /** A tone faded in over 20 ms, so its start brings no high content of its own. */
    juce::AudioBuffer<float> steadyTone (int samples, double frequency = 220.0)
    {
        auto tone = sineSignal (2, samples, frequency, sampleRate, toneLevel);
        const int fade = (int) (0.02 * sampleRate);
        for (int c = 0; c < tone.getNumChannels(); ++c)
            for (int n = 0; n < fade; ++n)
                tone.setSample (c, n, tone.getSample (c, n) * (float) (0.5 - 0.5 * std::cos (juce::MathConstants<double>::pi * n / fade)));
        return tone;
    }

    /** An eighth-order Butterworth high-pass at 8 kHz, in double precision. */
    class SteepHighPass
    {
    public:
        SteepHighPass()
        {
            const auto w = juce::MathConstants<double>::twoPi * 8000.0 / sampleRate;
            for (size_t k = 0; k < sections.size(); ++k)
            {
                const auto q = 1.0 / (2.0 * std::cos ((2.0 * (double) k + 1.0) * juce::MathConstants<double>::pi / 16.0));
                const auto alpha = std::sin (w) / (2.0 * q), cw = std::cos (w), a0 = 1.0 + alpha;
                sections[k] = { (1.0 + cw) / 2.0 / a0, -(1.0 + cw) / a0, (1.0 + cw) / 2.0 / a0, -2.0 * cw / a0, (1.0 - alpha) / a0 };
            }
        }

        /** The largest magnitude of the filtered channel from `from` on. */
        double peakFrom (const float* samples, int numSamples, int from) const
        {
            std::array<std::array<double, 2>, 4> state {};
            double largest = 0.0;
            for (int n = 0; n < numSamples; ++n)
            {
                double y = samples[n];
                for (size_t k = 0; k < sections.size(); ++k)
                {
                    const auto& s = sections[k];
                    auto& z = state[k];
                    const auto out = s.b0 * y + z[0];
                    z[0] = s.b1 * y - s.a1 * out + z[1];
                    z[1] = s.b2 * y - s.a2 * out;
                    y = out;
                }
                if (n >= from)
                    largest = std::max (largest, std::abs (y));
            }
            return largest;
        }

    private:
        struct Section { double b0, b1, b2, a1, a2; };
        std::array<Section, 4> sections {};
    };

    /** What the host does to the parameter at the start of a block: nothing, or set it (normalised). */
    using Automation = std::function<std::optional<float> (int block)>;

    struct GlideRun
    {
        const GlideRow& row;
        const juce::String& parameter;

        /** A fresh instance with the row's setting. */
        std::unique_ptr<juce::AudioProcessor> fresh() const
        {
            auto plugin = createPlugin();
            for (const auto& [id, value] : row.setting)
                setParameter (*plugin, id, value);
            return plugin;
        }

        /** The parameter's normalised value in a fresh instance. */
        float startValue() const { return findParameter (*fresh(), parameter)->getValue(); }

        /** The tone through a fresh instance; `initial` (normalised) is set before the preparation. */
        juce::AudioBuffer<float> render (std::optional<float> initial, const Automation& automation) const
        {
            auto plugin = fresh();
            auto* target = findParameter (*plugin, parameter);
            if (initial)
                target->setValueNotifyingHost (*initial);

            prepare (*plugin, sampleRate, blockSize);

            auto signal = steadyTone ((changeBlock + rampBlocks) * blockSize + tailSamples + plugin->getLatencySamples(), row.toneHz);
            for (int start = 0, block = 0; start < signal.getNumSamples(); start += blockSize, ++block)
            {
                if (const auto value = automation (block))
                    target->setValueNotifyingHost (*value);

                juce::AudioBuffer<float> slice (signal.getArrayOfWritePointers(), signal.getNumChannels(), start,
                                                juce::jmin (blockSize, signal.getNumSamples() - start));
                process (*plugin, slice);
            }
            return signal;
        }
    };

    double highPeak (const juce::AudioBuffer<float>& signal)
    {
        const SteepHighPass highPass;
        double largest = 0.0;
        for (int c = 0; c < signal.getNumChannels(); ++c)
            largest = std::max (largest, highPass.peakFrom (signal.getReadPointer (c), signal.getNumSamples(), changeBlock * blockSize));
        return largest;
    }

    juce::String decibels (double level) { return juce::String (juce::Decibels::gainToDecibels (level, -200.0), 1) + " dBFS"; }
}

TEST (AutomationGlide, JumpsAndRampsAddNoHighContent)
{
    const auto name = createPlugin()->getName();
    juce::StringArray pending;
    bool listed = false;

    for (const auto& row : glideTable())
    {
        if (row.plugin != name)
            continue;

        listed = true;
        if (row.pending.isNotEmpty())
        {
            juce::StringArray ids;
            for (const auto& id : row.parameters)
                ids.add (id);
            pending.add (ids.joinIntoString (", ") + ": " + row.pending);
            continue;
        }

        for (const auto& id : row.parameters)
        {
            SCOPED_TRACE (id.toStdString());
            ASSERT_NE (findParameter (*createPlugin(), id), nullptr);

            const GlideRun run { row, id };
            const auto target = std::find_if (row.targets.begin(), row.targets.end(), [&] (const auto& t) { return t.first == id; });
            const auto from = run.startValue(), to = target != row.targets.end() ? target->second : 0.75f;
            ASSERT_GT (std::abs (to - from), 0.02f) << "the target lies at the start value: nothing would move";
            const Automation none = [] (int) { return std::optional<float>(); };

            const auto steady = std::max (highPeak (run.render ({}, none)), highPeak (run.render (to, none)));

            const auto jump = highPeak (run.render ({}, [&] (int block) {
                return block == changeBlock ? std::optional<float> (to) : std::nullopt; }));

            const auto ramp = highPeak (run.render ({}, [&] (int block) {
                const auto step = block - changeBlock + 1;
                return step >= 1 && step <= rampBlocks ? std::optional<float> (from + (to - from) * (float) step / (float) rampBlocks)
                                                       : std::nullopt; }));

            EXPECT_LE (jump, steady + clickLimit) << "jump: " << decibels (jump) << " over steady " << decibels (steady);
            EXPECT_LE (ramp, steady + clickLimit) << "ramp: " << decibels (ramp) << " over steady " << decibels (steady);
        }
    }

    EXPECT_TRUE (listed) << name << " has no row in the automation table";
    if (! pending.isEmpty())
        GTEST_SKIP() << "pending: " << pending.joinIntoString ("; ");
}

TEST (AutomationGlide, FirstPreparationStartsAtTheParameters)
{
    // A fresh instance and one whose every parameter was handed over before the first preparation
    // (moved and set back, as a restored state or a host does) hold the same values: no glide may
    // start from anywhere else, zero included, so both give the same tone from the first sample
    // (for a second past the plug-in's latency, so that the tone does come out, echoes included).
    auto fresh = createPlugin();
    auto handedOver = createPlugin();
    for (auto* parameter : handedOver->getParameters())
    {
        const auto value = parameter->getValue();
        parameter->setValueNotifyingHost (value < 0.5f ? 1.0f : 0.0f);
        parameter->setValueNotifyingHost (value);
    }

    prepare (*fresh, sampleRate, blockSize);
    prepare (*handedOver, sampleRate, blockSize);
    ASSERT_EQ (fresh->getLatencySamples(), handedOver->getLatencySamples());

    auto freshTone = steadyTone ((int) sampleRate + fresh->getLatencySamples()), handedOverTone = freshTone;
    processInBlocks (*fresh, freshTone, blockSize);
    processInBlocks (*handedOver, handedOverTone, blockSize);
    ASSERT_GT (peak (freshTone, fresh->getLatencySamples()), 0.0f) << "no tone comes out";

    for (int c = 0; c < freshTone.getNumChannels(); ++c)
        for (int n = 0; n < freshTone.getNumSamples(); ++n)
            ASSERT_NEAR (freshTone.getSample (c, n), handedOverTone.getSample (c, n), 1.0e-6f) << "channel " << c << " sample " << n;
}
