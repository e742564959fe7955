/*
 * Tests the whole processor through its public interface: parameter table, texts, channel layouts
 * and, above all, the sound. Signals with a known shape go through in blocks of 512, and the delay
 * or frequency is worked out from what comes back. A ramp reveals the delay of each sample, noise
 * shows whether two paths agree exactly, and a sine shows how far the pitch moves. Each audio case
 * uses a fresh instance, so the oscillator starts at phase 0.
 */
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

namespace
{
    struct Setting { const char* id; float value; };

    // Sets the parameters before preparing, so the first block already runs with them. The 512 is
    // the same block size that the tests later pass to processInBlocks().
    std::unique_ptr<juce::AudioProcessor> preparedVibrato (double sampleRate, Layout layout, std::initializer_list<Setting> settings)
    {
        auto vibrato = createPlugin();
        for (const auto& s : settings)
            setParameter (*vibrato, s.id, s.value);
        prepare (*vibrato, sampleRate, 512, layout);
        return vibrato;
    }

    /** The oscillator's rate, read from the delay it sweeps: a ramp goes in, so the output tells the
        delay of every sample; the sweep starts at half the depth, rising, and crosses it rising again
        after one cycle. A cycle longer than the signal is read from how far the sweep has risen. */
    double measuredRate (juce::AudioProcessor& vibrato, double sampleRate, double seconds, double depthMs)
    {
        constexpr double slope = 1.0e-5;
        const auto length = (int) (seconds * sampleRate);
        juce::AudioBuffer<float> signal (1, length);
        for (int n = 0; n < length; ++n)
            signal.setSample (0, n, (float) (slope * n));
        processInBlocks (vibrato, signal, 512);

        const auto halfDepth = 0.5 * depthMs / 1000.0 * sampleRate;
        // With the mix at 100 % the output at n is slope * (n - delay), so n - output / slope is
        // the delay. At n = 1000 an output of 0.0078 means 220 samples; less half the depth (220.5
        // for 10 ms at 44.1 kHz) that is -0.5. A lower mix would blend in the dry ramp and make
        // the delay look shorter.
        const auto sweep = [&] (int n) { return (double) n - signal.getSample (0, n) / slope - halfDepth; };

        // Until the ramp has run longer than the deepest delay, the reads reach back before it.
        bool beenBelow = false;
        // For 10 ms at 44.1 kHz the search starts at sample 443, just past the deepest delay of
        // 441.
        for (int n = (int) (2.0 * halfDepth) + 2; n < length; ++n)
        {
            // A rising crossing counts only after the search has seen the sweep in its lower half,
            // so the start of the first cycle is not taken for its end.
            beenBelow = beenBelow || sweep (n) < 0.0;
            if (beenBelow && sweep (n - 1) < 0.0 && sweep (n) >= 0.0)
            {
                // Places the crossing between the two samples by a straight line: values of -1 and
                // 3 put it a quarter of a sample after n - 1. The cycle began at sample 0, so the
                // position is also the period.
                const auto period = (n - 1) + -sweep (n - 1) / (sweep (n) - sweep (n - 1));
                return sampleRate / period;
            }
        }

        const auto end = length - 1;
        // Inverts the sine to get the phase at the last sample, then divides by the time elapsed.
        // This holds only in the first quarter of a cycle: at 0.01 Hz, 2 s cover 0.02 of one. The
        // limit keeps a ratio slightly beyond 1 from making asin return NaN.
        return std::asin (juce::jlimit (-1.0, 1.0, sweep (end) / halfDepth)) * sampleRate / (juce::MathConstants<double>::twoPi * end);
    }
}

TEST (VibratoProcessor, ParameterTable)
{
    auto vibrato = createPlugin();
    EXPECT_EQ (vibrato->getName(), "Wandrel Pitch Vibrato Effect");
    expectParameters (*vibrato, {
        { "vibrato", "Vibrato", 0.2f, 50.0f, 10.0f, 0.01f },
        { "sync", "Sync", 0.0f, 1.0f, 1.0f, 1.0f },
        { "speed", "Speed", 0.0f, 10.0f, 1.0f, 0.01f },
        { "speedSynced", "Speed Synced", 0.0f, 18.0f, 13.0f, 1.0f },
        { "mix", "Mix", 0.0f, 100.0f, 100.0f, 0.01f },
    });

    for (auto* parameter : vibrato->getParameters())
    {
        // getParameters() returns base-class pointers, and the ID and version hint belong to the
        // derived class.
        auto* withID = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter);
        ASSERT_NE (withID, nullptr);
        EXPECT_EQ (withID->getVersionHint(), withID->getParameterID() == "vibrato" ? 2 : 1) << withID->getParameterID();
    }
}

TEST (VibratoProcessor, NoteTextsOfTheSynchronisedRate)
{
    auto vibrato = createPlugin();
    auto* synced = findParameter (*vibrato, "speedSynced");

    struct Case { const char* text; float index; };
    // A different letter case, a leading space and a bare number match no name, so they end at the
    // fallback entry 18. getValueForText() returns a normalised value, which convertFrom0to1()
    // turns back into an entry number.
    for (const auto& c : { Case { "1/4", 13 }, Case { "1/8 D", 11 }, Case { "1 BAR", 18 }, Case { "1/64 T", 0 },
                           Case { "1/4 d", 18 }, Case { "1 bar", 18 }, Case { "", 18 }, Case { " 1/4", 18 }, Case { "7", 18 } })
        EXPECT_EQ (synced->convertFrom0to1 (synced->getValueForText (c.text)), c.index) << "\"" << c.text << "\"";

    for (const auto& c : { Case { "1/64 T", 0 }, Case { "1/4", 13 }, Case { "1/2 D", 17 }, Case { "1 BAR", 18 } })
        EXPECT_EQ (synced->getText (synced->convertTo0to1 (c.index), 3), c.text) << c.index;
}

TEST (VibratoProcessor, AcceptsMonoStereoAndMonoToStereo)
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    struct Case { juce::AudioChannelSet in, out; bool accepted; };
    // A default-constructed channel set stands for a disabled bus, here a plugin without input.
    const std::vector<Case> cases {
        { mono, mono, true },
        { mono, stereo, true },
        { stereo, stereo, true },
        { stereo, mono, false },
        { juce::AudioChannelSet(), stereo, false },
        { juce::AudioChannelSet(), mono, false },
        { juce::AudioChannelSet::createLCR(), juce::AudioChannelSet::createLCR(), false },
        { mono, juce::AudioChannelSet::createLCR(), false },
    };

    auto vibrato = createPlugin();
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (vibrato->checkBusesLayoutSupported (layout), c.accepted) << c.in.getDescription() << " -> " << c.out.getDescription();
    }
}

TEST (VibratoProcessor, RateFollowsTheTempoOrTheFreeSpeed)
{
    // An empty bpm means the play head gives a position but no tempo. The synchronised rate is bpm
    // / 60 divided by the note's beats: four beats at 120 bpm take 2 s, hence 0.5 Hz, and 1/24 of
    // a beat gives 48 Hz.
    struct Case { bool sync; float index, speed; bool playHead; std::optional<double> bpm; double rate; };
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases {
        { true, 13, 1, true, 120.0, 2.0 },              // "1/4": one cycle per beat
        { true, 18, 1, true, 120.0, 0.5 },              // "1 BAR"
        { true, 0, 1, true, 120.0, 48.0 },              // "1/64 T"
        { true, 0, 1, true, 126.0, 50.0 },              // would be 50.4 Hz: limited
        { true, 11, 1, true, 90.0, 2.0 },               // "1/8 D" at 90 bpm
        { true, 13, 1, true, 999.0, 16.65 },            // just below the top: used
        { true, 13, 1, true, 1000.0, 2.0 },             // from here on: 120 bpm
        { true, 13, 1, true, 5000.0, 2.0 },
        { true, 13, 1, true, 0.0, 2.0 },
        { true, 13, 1, true, -60.0, 2.0 },
        { true, 13, 1, true, nan, 2.0 },
        { true, 13, 1, true, {}, 2.0 },                 // a position without a tempo
        { true, 13, 1, false, {}, 2.0 },                // no play head
        { false, 13, 5, true, 60.0, 5.0 },              // free: the tempo plays no part
        { false, 13, 10, true, 120.0, 10.0 },
        { false, 13, 0, true, 120.0, 0.01 },            // the slowest rate
    };

    for (const auto& c : cases)
    {
        auto vibrato = preparedVibrato (44100.0, { 1, 1 }, { { "sync", c.sync ? 1.0f : 0.0f },
                                                             { "speedSynced", c.index }, { "speed", c.speed } });
        FixedPlayHead playHead;
        playHead.bpm = c.bpm;
        if (c.playHead)
            vibrato->setPlayHead (&playHead);

        // Leaves room for a full cycle and 30 % more: 0.65 s at 2 Hz, and never under 0.1 s. The
        // 0.01 Hz case would need 130 s, so it gets 2 s and is measured from the partial rise.
        const auto seconds = c.rate < 0.1 ? 2.0 : juce::jmax (0.1, 1.3 / c.rate);
        EXPECT_NEAR (measuredRate (*vibrato, 44100.0, seconds, 10.0), c.rate, c.rate * 1.0e-3)
            << (c.sync ? "index " + juce::String (c.index) : "speed " + juce::String (c.speed))
            << ", bpm " << (c.bpm ? *c.bpm : -1.0) << (c.playHead ? "" : ", no play head");
        // The play head is declared after the processor and so is destroyed first; clearing the
        // pointer keeps the processor from holding a dangling one.
        vibrato->setPlayHead (nullptr);
    }
}

TEST (VibratoProcessor, MixZeroIsBitIdentical)
{
    for (const Layout layout : { Layout { 1, 1 }, Layout { 2, 2 }, Layout { 1, 2 } })
    {
        auto vibrato = preparedVibrato (48000.0, layout, { { "mix", 0.0f }, { "vibrato", 37.0f } });
        const auto input = noiseSignal (layout.outputs, 48000, 0.8f, 9);
        auto output = input;
        processInBlocks (*vibrato, output, 512);

        // Compares without a tolerance, so even a rounding difference from the mix would fail.
        // With mono input both outputs are held against input channel 0, which processAudio()
        // copies over the second one.
        for (int c = 0; c < layout.outputs; ++c)
            for (int n = 0; n < output.getNumSamples(); ++n)
                ASSERT_EQ (output.getSample (c, n), input.getSample (layout.inputs == 1 ? 0 : c, n))
                    << layout.toString() << " " << c << " " << n;
    }
}

TEST (VibratoProcessor, MonoInStereoOutCarriesTheSameVibratoOnBothSides)
{
    const auto input = noiseSignal (1, 48000, 0.5f, 4);

    // A separate mono instance serves as the reference. Both instances start at phase 0 with an
    // empty ring, which is what makes an exact comparison possible.
    auto mono = preparedVibrato (48000.0, { 1, 1 }, { { "mix", 70.0f } });
    auto monoOut = input;
    processInBlocks (*mono, monoOut, 512);

    auto wide = preparedVibrato (48000.0, { 1, 2 }, { { "mix", 70.0f } });
    juce::AudioBuffer<float> stereoOut (2, input.getNumSamples());
    stereoOut.copyFrom (0, 0, input, 0, 0, input.getNumSamples());
    for (int n = 0; n < input.getNumSamples(); ++n)
        stereoOut.setSample (1, n, 0.25f);           // whatever the host leaves in the second output
    processInBlocks (*wide, stereoOut, 512);

    for (int n = 0; n < input.getNumSamples(); ++n)
    {
        ASSERT_EQ (stereoOut.getSample (0, n), monoOut.getSample (0, n)) << n;
        // Compared with the mono result, so any trace of the 0.25 left in the second channel shows
        // up.
        ASSERT_EQ (stereoOut.getSample (1, n), monoOut.getSample (0, n)) << n;
    }
}

TEST (VibratoProcessor, PeakFrequencyDeviationOfASine)
{
    // A delay swept as depth/2 (1 + sin 2 pi r t) changes a frequency f0 by up to f0 pi r depth.
    struct Case { bool sync; float speed, depthMs; };
    // The expected deviations are about 62.8, 18.8 and 78.5 Hz, from the synchronised 2 Hz and two
    // free speeds.
    for (const auto& c : { Case { true, 1.0f, 10.0f }, Case { false, 3.0f, 2.0f }, Case { false, 0.5f, 50.0f } })
    {
        constexpr double rate = 48000.0, f0 = 1000.0;
        auto vibrato = preparedVibrato (rate, { 1, 1 }, { { "sync", c.sync ? 1.0f : 0.0f }, { "speed", c.speed }, { "vibrato", c.depthMs } });
        const auto modulation = c.sync ? 2.0 : (double) c.speed;     // "1/4" at 120 bpm: 2 Hz
        // One full sweep plus 0.2 s, so 0.7 s at 2 Hz. After the first 0.1 s is skipped, more than
        // a cycle remains, which contains both the highest and the lowest pitch.
        auto signal = sineSignal (1, (int) (rate * (0.2 + 1.0 / modulation)), f0, rate);
        processInBlocks (*vibrato, signal, 512);

        // The frequency of every cycle, from the rising zero crossings.
        double highest = 0.0, lowest = 1.0e9, previous = -1.0;
        // The skipped 0.1 s covers the start, where the delay (50 ms at most) still reaches back
        // before the signal.
        for (int n = (int) (0.1 * rate); n < signal.getNumSamples(); ++n)
        {
            const auto a = signal.getSample (0, n - 1), b = signal.getSample (0, n);
            if (a < 0.0f && b >= 0.0f)
            {
                // For a = -0.1 and b = 0.3 the crossing lies 0.25 of a sample after n - 1.
                // Whole-sample positions would be too coarse: a cycle is about 48 samples, so one
                // sample more or less shifts the result by some 20 Hz.
                const auto crossing = (n - 1) + (double) a / (double) (a - b);
                // The starting value -1 marks that there is no earlier crossing to measure from
                // yet.
                if (previous > 0.0)
                {
                    highest = juce::jmax (highest, rate / (crossing - previous));
                    lowest = juce::jmin (lowest, rate / (crossing - previous));
                }
                previous = crossing;
            }
        }

        const auto deviation = f0 * juce::MathConstants<double>::pi * modulation * c.depthMs / 1000.0;
        // The tolerance is 2 % plus 0.2 Hz, about 1.5 Hz in the first case. Each measured
        // frequency is an average over one cycle of the sine, not the momentary peak.
        EXPECT_NEAR (highest - f0, deviation, 0.02 * deviation + 0.2) << c.depthMs << " ms at " << modulation << " Hz";
        EXPECT_NEAR (f0 - lowest, deviation, 0.02 * deviation + 0.2) << c.depthMs << " ms at " << modulation << " Hz";
    }
}
