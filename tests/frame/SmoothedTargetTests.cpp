/*
 * Drives mg::SmoothedTarget as audio code would: prepare with a rate and a ramp time, setTarget,
 * beginBlock to hand the target over, then next for one step or skip for several. The tests fix
 * the ramp's length, the moment a new target takes effect, what a second prepare does to a running
 * ramp, and that skip agrees with repeated calls of next.
 */
#include "frame/dsp/SmoothedTarget.h"
#include <gtest/gtest.h>

namespace
{
    /** Steps until the value reaches `target` and returns how many steps that took (at most `limit`). */
    int stepsToReach (mg::SmoothedTarget& value, float target, int limit)
    {
        for (int steps = 1; steps <= limit; ++steps)
            if (value.next() == target)
                return steps;

        // No case expects -1, so a target that is not reached fails the comparison.
        return -1;
    }
}

TEST (SmoothedTarget, RampLastsFloorOfSecondsTimesRate)
{
    struct Case { double rate, seconds; int steps; };
    const Case cases[] {
        { 48000.0, 0.02, 960 }, { 44100.0, 0.02, 882 }, { 22050.0, 0.01, 220 },
        { 1000.0, 0.0109, 10 },  // 10.9 steps: the fraction is dropped
        { 10.0, 0.05, 0 },       // under one step: no ramp at all
    };

    for (const auto& c : cases)
    {
        mg::SmoothedTarget value;
        value.prepare (c.rate, c.seconds);
        value.setTarget (1.0f);
        value.beginBlock();

        // With no ramp, beginBlock itself must land on the target. stepsToReach cannot show this,
        // as its smallest count is 1.
        if (c.steps == 0)
        {
            EXPECT_EQ (value.current(), 1.0f) << c.rate;
            continue;
        }

        EXPECT_EQ (stepsToReach (value, 1.0f, 10000), c.steps) << c.rate << " Hz, " << c.seconds << " s";
        EXPECT_EQ (value.next(), 1.0f) << "stays at the target";
    }
}

TEST (SmoothedTarget, TargetReachesTheSmootherOnlyAtBlockStart)
{
    mg::SmoothedTarget value { 2.0f };
    value.prepare (1000.0, 0.01);  // 10 steps

    value.setTarget (12.0f);
    EXPECT_EQ (value.next(), 2.0f) << "a new target waits for the next block";

    value.beginBlock();
    // From 2 to 12 in 10 steps is 1 per step, hence 3, 4 and then 5.
    EXPECT_FLOAT_EQ (value.next(), 3.0f);
    EXPECT_FLOAT_EQ (value.next(), 4.0f);

    value.setTarget (-100.0f);  // during the block: the running ramp goes on
    EXPECT_FLOAT_EQ (value.next(), 5.0f);

    value.beginBlock();
    EXPECT_LT (value.next(), 5.0f) << "the next block ramps to the newer target";
}

TEST (SmoothedTarget, PrepareEndsTheRampAtTheLatestTarget)
{
    mg::SmoothedTarget value { 0.5f };
    EXPECT_EQ (value.current(), 0.5f) << "before prepare";

    value.prepare (48000.0, 0.02);
    EXPECT_EQ (value.current(), 0.5f) << "no target yet: starts at the initial value";

    value.setTarget (1.0f);
    value.beginBlock();
    value.next();
    value.setTarget (3.0f);  // not handed over yet

    // The ramp towards 1 is dropped and the value jumps to 3, although no beginBlock has passed
    // that target on.
    value.prepare (44100.0, 0.02);
    EXPECT_EQ (value.current(), 3.0f);
    EXPECT_EQ (value.next(), 3.0f);

    for (const double unusable : { 0.0, -44100.0 })
    {
        value.setTarget (7.0f);
        value.prepare (unusable, 0.02);
        EXPECT_EQ (value.current(), 3.0f) << "a rate of " << unusable << " changes nothing";
    }
}

TEST (SmoothedTarget, SkipStepsAWholeBlockAtOnce)
{
    mg::SmoothedTarget stepped, skipped;
    for (auto* value : { &stepped, &skipped })
    {
        value->prepare (1000.0, 0.02);  // 20 steps
        value->setTarget (8.0f);
        value->beginBlock();
    }

    // The first four blocks make 12 of the 20 steps, with an empty block among them. The block of
    // 100 then runs past the end of the ramp and must stop at 8.
    for (const int block : { 1, 6, 0, 5, 100 })
    {
        for (int n = 0; n < block; ++n)
            stepped.next();

        EXPECT_NEAR (skipped.skip (block), stepped.current(), 1.0e-5f) << "block of " << block;
        // Skipping zero steps returns the value without moving it.
        EXPECT_EQ (skipped.current(), skipped.skip (0));
    }

    EXPECT_EQ (skipped.current(), 8.0f);
}
