/*
 * Checks that a gain gliding in decibels steps evenly and lands exactly, and that the block
 * processors use it once per frame. The expected values come from a second smoother driven in
 * step: a SmoothedTarget converted by gainFromDecibels in the first test, a twin of each smoother
 * in the second. Both sides need the same order of calls: prepare, setTarget, beginBlock at the
 * start of a block, then one next per frame. Gains and samples are compared for exact equality, so
 * the reference must do the same float arithmetic.
 */
#include "frame/dsp/SmoothedGain.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace
{
    using Channels = std::vector<std::vector<float>>;

    // Neighbouring channels are 1.3 radians apart, so a swapped channel or a shifted frame changes
    // the samples.
    Channels testSignal (int channels, int length, float level)
    {
        Channels signal ((size_t) channels, std::vector<float> ((size_t) length));
        for (int c = 0; c < channels; ++c)
            for (int n = 0; n < length; ++n)
                signal[(size_t) c][(size_t) n] = level * std::sin (0.37f * (float) n + 1.3f * (float) c);
        return signal;
    }

    // The pointers lead into the signal's own storage, so it must outlive them and its vectors
    // must not be resized meanwhile.
    std::vector<float*> pointersTo (Channels& signal, int offset)
    {
        std::vector<float*> pointers;
        for (auto& channel : signal)
            pointers.push_back (channel.data() + offset);
        return pointers;
    }

    // Blocks of unequal lengths, 100 frames in all, and ramps of 20 frames (1 kHz, 20 ms): a ramp
    // spans several blocks or starts and ends inside one, and the last block is at rest.
    constexpr double rate = 1000.0;
    // The blocks start at frames 0, 1, 8, 11, 31 and 60. The tests below change targets by block
    // index, so other lengths would move those changes.
    const int blocks[] { 1, 7, 3, 20, 29, 40 };
}

TEST (SmoothedGain, GlidesOneStepPerFrameOntoTheTargetsGainWithoutAJump)
{
    // The steps are the rate times the 0.02 s ramp: 48000 * 0.02 = 960.
    struct Case { double rate; float from, to; int steps; };
    const Case cases[] {
        { 48000.0, 0.0f, -24.0f, 960 }, { 44100.0, -24.0f, 24.0f, 882 },
        { 8000.0, 12.0f, -100.0f, 160 },   // into silence
        { 384000.0, -100.0f, 6.0f, 7680 }, // out of silence
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.from << " dB to " << c.to << " dB at " << c.rate << " Hz");
        mg::SmoothedGain gain { c.from };
        mg::SmoothedTarget level { c.from };
        gain.prepare (c.rate, 0.02);
        level.prepare (c.rate, 0.02);

        EXPECT_EQ (gain.next(), mg::gainFromDecibels (c.from)) << "at rest at the initial level";
        gain.setTarget (c.to);
        level.setTarget (c.to);
        // Still the old gain: setTarget stores the level, and beginBlock starts the glide.
        EXPECT_EQ (gain.next(), mg::gainFromDecibels (c.from)) << "a new target waits for the next block";

        // The most one frame may move: twice the glide's even share per frame (the last step also
        // takes up what the sum of the steps rounded away).
        const auto widestStep = std::pow (10.0, 2.0 * std::abs (c.to - c.from) / 20.0 / c.steps);
        // Taken before the first beginBlock, so the first step of the glide is measured from the
        // resting gain.
        auto previous = gain.next();
        int frame = 0, reached = -1;
        // The 100 extra frames check the rest after the glide. The inner loop counts the frames,
        // so the last block is finished even when it passes that limit.
        for (int block = 0; frame < c.steps + 100; ++block)
        {
            gain.beginBlock();
            level.beginBlock();
            // Block lengths run 1, 38, 75, 112 and so on and wrap below 301, so block borders fall
            // at uneven places in the glide.
            for (int n = 0; n < 1 + (block * 37) % 300; ++n, ++frame)
            {
                const auto g = gain.next();
                ASSERT_EQ (g, mg::gainFromDecibels (level.next())) << "frame " << frame << ": the gain of the level reached";
                ASSERT_EQ (gain.isRamping(), level.isRamping()) << "frame " << frame;

                // The larger over the smaller gain measures rises and falls alike. From 0 to -24
                // dB in 960 steps a frame's share is 0.025 dB, so 0.05 dB passes, a ratio of about
                // 1.0058. A zero gain has no ratio, so there the larger one is bounded: from 12 to
                // -100 dB in 160 steps of 0.7 dB, the last gain before silence is -99.3 dB, about
                // 1.08e-5.
                if (previous > 0.0f && g > 0.0f)
                    ASSERT_LE (std::max (g / previous, previous / g), widestStep) << "frame " << frame;
                else
                    ASSERT_LE (std::max (g, previous), 1.2e-5f) << "frame " << frame << ": only the last step of -100 dB meets silence";
                ASSERT_TRUE (c.to > c.from ? g >= previous : g <= previous) << "frame " << frame << " turns back";

                // Keeps the first frame with the exact target gain; it stays -1 if none comes,
                // which fails the check after the loop.
                if (reached < 0 && g == mg::gainFromDecibels (c.to))
                    reached = frame;
                previous = g;
            }
        }

        EXPECT_EQ (reached, c.steps - 1) << "the target's exact gain comes on the last frame of the glide";
        EXPECT_FALSE (gain.isRamping());
        EXPECT_EQ (gain.next(), mg::gainFromDecibels (c.to));
    }

    // Preparing again during a glide lands on the latest target, with its exact gain.
    mg::SmoothedGain gain { -6.0f };
    gain.prepare (48000.0, 0.02);
    gain.setTarget (6.0f);
    gain.beginBlock();
    gain.next();
    // This target is still waiting for a block when prepare is called, and prepare must take it up
    // without a beginBlock.
    gain.setTarget (-18.0f);
    gain.prepare (44100.0, 0.02);
    EXPECT_EQ (gain.next(), mg::gainFromDecibels (-18.0f));
    EXPECT_FALSE (gain.isRamping());
}

TEST (SmoothedGain, DriveAndMixStepOncePerFrameWithOneValueForEveryChannelOfTheFrame)
{
    // Three channels, of which the first two are processed: the third must stay as it is.
    constexpr int channels = 3, processed = 2, length = 100;
    const auto input = testSignal (channels, length, 0.3f);
    // The opposite sign and other level make any wet share visible wherever the sine is not zero.
    const auto wet = testSignal (channels, length, -0.2f);

    // Drive: the gain glides up, turns back in the fourth block, then rests.
    {
        auto signal = input;
        mg::SmoothedGain inputGain { -12.0f }, reference { -12.0f };
        // Starts as a copy of the input, so the channel that is not processed is expected to come
        // out unchanged.
        auto expected = input;
        int start = 0, index = 0;
        for (auto* g : { &inputGain, &reference })
        {
            g->prepare (rate, 0.02);
            g->setTarget (12.0f);
        }

        for (const int block : blocks)
        {
            // The fourth block starts at frame 11, inside the first 20-frame ramp, so the gain
            // turns back in mid-glide. Both smoothers must get the target before the same block.
            if (index++ == 3)
                for (auto* g : { &inputGain, &reference })
                    g->setTarget (-6.0f);

            // The temporary vector of pointers lives until the call returns. driveFrames has to
            // begin the block on inputGain itself, as the test does so for the reference alone.
            mg::driveFrames (pointersTo (signal, start).data(), processed, block, inputGain);

            reference.beginBlock();
            for (int n = start; n < start + block; ++n)
            {
                // Drawn outside the channel loop: a call per channel would step the glide twice
                // per frame.
                const auto frameGain = reference.next();
                for (int c = 0; c < processed; ++c)
                    expected[(size_t) c][(size_t) n] = mg::driveStage (input[(size_t) c][(size_t) n], frameGain);
            }
            start += block;
        }

        for (int c = 0; c < channels; ++c)
            for (int n = 0; n < length; ++n)
                ASSERT_EQ (signal[(size_t) c][(size_t) n], expected[(size_t) c][(size_t) n]) << "drive, channel " << c << ", frame " << n;
    }

    // Mix, in place: the mix glides while the gain rests, then the gain glides while the mix rests,
    // then both rest.
    {
        auto signal = input, wetSignal = wet;
        mg::SmoothedTarget mix { 0.0f }, referenceMix { 0.0f };
        mg::SmoothedGain outputGain { 0.0f }, referenceGain { 0.0f };
        auto expected = input;
        int start = 0, index = 0;
        for (auto* m : { &mix, &referenceMix })
        {
            m->prepare (rate, 0.02);
            m->setTarget (100.0f);
        }
        for (auto* g : { &outputGain, &referenceGain })
            g->prepare (rate, 0.02);

        const auto stage = [] (float sample, float gain) { return gain * sample; };
        for (const int block : blocks)
        {
            // The fifth block starts at frame 31, after the mix has settled. The gain then glides
            // over frames 31 to 50, and the last block, from frame 60, is at rest.
            if (index++ == 4)
                for (auto* g : { &outputGain, &referenceGain })
                    g->setTarget (-12.0f);

            auto out = pointersTo (signal, start);
            const auto wetIn = pointersTo (wetSignal, start);
            // The same pointers serve as dry input and output, so a dry sample must be read before
            // its place is written. The expected values come from the untouched input.
            mg::mixFrames (out.data(), out.data(), wetIn.data(), processed, block, mix, outputGain, stage);

            referenceMix.beginBlock();
            referenceGain.beginBlock();
            for (int n = start; n < start + block; ++n)
            {
                // The mix runs from 0 to 100 and dryWetMix takes a share: 25 becomes 0.25.
                const auto share = referenceMix.next() / 100.0f;
                const auto frameGain = referenceGain.next();
                for (int c = 0; c < processed; ++c)
                    expected[(size_t) c][(size_t) n] = stage (mg::dryWetMix (input[(size_t) c][(size_t) n], wet[(size_t) c][(size_t) n], share), frameGain);
            }
            start += block;
        }

        for (int c = 0; c < channels; ++c)
            for (int n = 0; n < length; ++n)
                ASSERT_EQ (signal[(size_t) c][(size_t) n], expected[(size_t) c][(size_t) n]) << "mix, channel " << c << ", frame " << n;
    }
}
