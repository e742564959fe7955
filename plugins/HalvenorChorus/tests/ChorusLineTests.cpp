/*
 * Runs the same seeded noise through JUCE's chorus and through ChorusLine, and demands equal
 * samples over consecutive blocks.
 */
#include "dsp/ChorusLine.h"
#include <gtest/gtest.h>

TEST (ChorusLine, SoundsAsJuceChorusAtSteadySettings)
{
    // Settings held steady from the preparation on: the voice gives JUCE's chorus at full wet level,
    // sample for sample, in mono and stereo, at a short and a long centre delay.
    struct Case { float rate, depth, delayMs, feedback; int channels; };
    // The second case sits on the parameters' limits: its sweep of 10 ms around a 10 ms centre
    // takes the nominal delay down to 0.
    const std::vector<Case> cases {
        { 0.6f, 0.3f, 20.0f, 0.0f, 2 },
        { 5.0f, 1.0f, 10.0f, 0.9f, 1 },
        { 0.1f, 0.55f, 50.0f, 0.4f, 2 },
    };

    for (const auto& c : cases)
    {
        const juce::dsp::ProcessSpec spec { 48000.0, 256, (juce::uint32) c.channels };

        juce::dsp::Chorus<float> reference;
        reference.setRate (c.rate);
        reference.setDepth (c.depth);
        reference.setCentreDelay (c.delayMs);
        reference.setFeedback (c.feedback);
        // Full wet, because the voice returns no dry signal to compare with.
        reference.setMix (1.0f);
        reference.prepare (spec);

        ChorusLine voice;
        voice.rateHz.setTarget (c.rate);
        voice.depth.setTarget (c.depth);
        voice.centreDelayMs.setTarget (c.delayMs);
        voice.feedback.setTarget (c.feedback);
        voice.prepare (spec);

        juce::Random random (7);
        juce::AudioBuffer<float> expected (c.channels, 256), actual (c.channels, 256);
        // Both sides keep their state from block to block. 40 x 256 = 10240 samples are about 213
        // ms, longer than the longest delay here (50 + 5.5 ms), so fed-back sound is compared too.
        for (int block = 0; block < 40; ++block)
        {
            for (int ch = 0; ch < c.channels; ++ch)
                for (int n = 0; n < 256; ++n)
                    expected.setSample (ch, n, random.nextFloat() - 0.5f);
            // The copy must be taken before the reference runs, since that overwrites its input.
            actual.makeCopyOf (expected);

            juce::dsp::AudioBlock<float> expectedBlock (expected);
            reference.process (juce::dsp::ProcessContextReplacing<float> (expectedBlock));
            voice.process (juce::dsp::AudioBlock<float> (actual));

            // Exact equality, with no tolerance; the first difference ends the whole test.
            for (int ch = 0; ch < c.channels; ++ch)
                for (int n = 0; n < 256; ++n)
                    ASSERT_EQ (actual.getSample (ch, n), expected.getSample (ch, n))
                        << c.delayMs << " ms, block " << block << ", channel " << ch << ", sample " << n;
        }
    }
}
