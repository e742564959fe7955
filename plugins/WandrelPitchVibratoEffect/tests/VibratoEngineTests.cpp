#include "dsp/VibratoEngine.h"
#include <gtest/gtest.h>

namespace
{
    /** A slowly rising ramp: what comes out tells how far back each sample was read. */
    juce::AudioBuffer<float> ramp (int channels, int start, int length, float slope)
    {
        juce::AudioBuffer<float> signal (channels, length);
        for (int c = 0; c < channels; ++c)
            for (int n = 0; n < length; ++n)
                signal.setSample (c, n, slope * (float) (start + n));
        return signal;
    }
}

TEST (VibratoEngine, UnpreparedEnginePassesAudioThrough)
{
    VibratoEngine engine;
    auto signal = ramp (2, 0, 256, 1.0e-3f);
    const auto input = signal;
    engine.process (signal, 120.0f);

    for (int c = 0; c < 2; ++c)
        for (int n = 0; n < 256; ++n)
            ASSERT_EQ (signal.getSample (c, n), input.getSample (c, n));
}

TEST (VibratoEngine, ReadsNeverJumpARingBack)
{
    // Through several laps of the ring the output stays within the depth behind the input, the
    // pairing of the last slot with slot 0 included; a read a ring too far back would lag by a second.
    for (const float depthMs : { 0.2f, 10.0f, 50.0f })
    {
        VibratoEngine engine;
        engine.depthMs.setTarget (depthMs);
        engine.syncValue = 0.0f;
        engine.speedHz.setTarget (7.3f);
        engine.prepare (44100.0, 512, 1);

        const auto slope = 1.0e-6f;
        const auto depthSamples = depthMs / 1000.0f * 44100.0f;
        for (int start = 0; start < 4 * engine.bufferLength; start += 512)
        {
            auto block = ramp (1, start, 512, slope);
            engine.process (block, 120.0f);
            for (int n = 0; n < 512; ++n)
            {
                const auto lag = (slope * (float) (start + n) - block.getSample (0, n)) / slope;
                ASSERT_GE (lag, -0.5f) << depthMs << " ms at " << start + n;
                ASSERT_LE (lag, depthSamples + 0.5f) << depthMs << " ms at " << start + n;
            }
        }
    }
}

TEST (VibratoEngine, ReadJustBehindTheWriteAtTheRingStart)
{
    // The sweep a hair above 0 while the write position is back at slot 0: the read lies a fraction
    // behind the sample just written, between the ring's last slot and slot 0, and must not round
    // onto the slot after, which holds the sample of a ring earlier.
    VibratoEngine engine;
    engine.syncValue = 0.0f;
    engine.speedHz.setTarget (0.0f);
    engine.prepare (44100.0, 512, 1);

    for (int start = 0; start < engine.bufferLength; start += 512)
    {
        const auto length = juce::jmin (512, engine.bufferLength - start);
        auto lap = ramp (1, start, length, 1.0e-5f);
        engine.process (lap, 120.0f);
    }
    ASSERT_EQ (engine.writePos, 0);

    engine.phase = 4.712f;           // just before the bottom of the sweep: a delay of about 1e-5 samples
    juce::AudioBuffer<float> next (1, 1);
    next.setSample (0, 0, 0.75f);
    engine.process (next, 120.0f);

    // Between the last sample of the lap and the new one, almost all of it the new one.
    EXPECT_NEAR (next.getSample (0, 0), 0.75f, 1.0e-3f);
}

TEST (VibratoEngine, TenMinutesOfSynchronisedCyclesKeepTheExactLength)
{
    // Ten minutes of "1/4": the oscillator is where k cycles of the exact note length put it, to
    // within a sample, so the sweep still starts its cycles on the beat it started on.
    struct Case { double sampleRate; float bpm; };
    for (const auto& c : { Case { 44100.0, 120.0f }, Case { 48000.0, 120.0f }, Case { 48000.0, 130.0f } })
    {
        constexpr int blockSize = 8192;
        VibratoEngine engine;
        engine.prepare (c.sampleRate, blockSize, 1);

        const auto total = (juce::int64) (600.0 * c.sampleRate);
        const auto cycleSamples = 60.0 / (double) c.bpm * c.sampleRate;
        juce::AudioBuffer<float> block (1, blockSize);
        block.clear();
        juce::int64 done = 0;
        for (; done + blockSize <= total; done += blockSize)
            engine.process (block, c.bpm);

        // How far the oscillator is from where the exact cycles put it, in samples of its step.
        const auto cycles = (double) done / cycleSamples;
        const auto expected = (cycles - std::floor (cycles)) * juce::MathConstants<double>::twoPi;
        const auto apart = std::remainder ((double) engine.phase - expected, juce::MathConstants<double>::twoPi);
        EXPECT_NEAR (apart / juce::MathConstants<double>::twoPi * cycleSamples, 0.0, 1.0)
            << c.bpm << " bpm at " << c.sampleRate << " Hz, after " << done << " samples";
    }
}
