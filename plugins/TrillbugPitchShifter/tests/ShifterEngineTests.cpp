// The engine's own logic, on a scripted stretcher: priming, chunking, ports, diagnostics.

#include "dsp/RubberBandR3PitchShifter.h"
#include "tests/DiagnosticsCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

using trillbug::test::printedOnlyWhenDrained;

namespace
{
/** Passes its input through unchanged and records every call the engine makes. */
class ScriptedStretcher final : public PitchStretcher
{
public:
    ScriptedStretcher (size_t channelCount, double delayPerOctaveDown)
        : shiftDelayPerOctaveDown (delayPerOctaveDown), queues (channelCount) {}

    void reset() override { calls.push_back ("reset"); }
    // Keeps the scale twice: as text, to check the order among other calls, and as the exact
    // double, because the text has only six decimals.
    void setPitchScale (double scale) override { calls.push_back ("pitch " + number (scale)); pitchScales.push_back (scale); }
    void setFormantScale (double scale) override { calls.push_back ("formant-scale " + number (scale)); }

    void setFormantOption (FormantOption option) override
    {
        // Both texts start with "formant " and a space, while the scale calls start with
        // "formant-scale", so a prefix search can tell the two apart.
        calls.push_back (option == formantPreserved ? "formant preserved" : "formant shifted");
    }

    size_t getStartDelay() const override { return startDelay; }
    double getShiftDelay (double pitchScale) const override { return shiftDelayPerOctaveDown * -std::log2 (pitchScale); }
    size_t getSamplesRequired() const override { return required; }

    void process (const float* const* input, size_t samples, bool) override
    {
        calls.push_back ("process " + std::to_string (samples));
        for (size_t c = 0; c < queues.size(); ++c)
            queues[c].insert (queues[c].end(), input[c], input[c] + samples);
    }

    // Channel 0 speaks for all, since process() appends the same number of samples to each queue.
    // While starved, the input still piles up unseen and becomes available at once when the flag
    // is cleared. endlessOutput takes precedence over starved.
    int available() const override
    {
        if (endlessOutput)
            return 1 << 20;
        return starved ? 0 : static_cast<int> (queues[0].size() - head);
    }

    size_t retrieve (float* const* output, size_t samples) const override
    {
        if (endlessOutput)
        {
            for (size_t c = 0; c < queues.size(); ++c)
                std::fill (output[c], output[c] + samples, 0.0f);
            return samples;
        }

        samples = std::min (samples, queues[0].size() - head);
        for (size_t c = 0; c < queues.size(); ++c)
            std::transform (queues[c].begin() + static_cast<std::ptrdiff_t> (head), queues[c].begin() + static_cast<std::ptrdiff_t> (head + samples),
                            output[c], [this] (float s) { return s + mark; });
        head += samples;
        return samples;
    }

    std::vector<std::string> callsStartingWith (const std::string& prefix) const
    {
        std::vector<std::string> matching;
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        std::copy_if (calls.begin(), calls.end(), std::back_inserter (matching),
                      [&] (const std::string& call) { return call.rfind (prefix, 0) == 0; });
        return matching;
    }

    static std::string number (double value) { return std::to_string (value); }

    std::vector<std::string> calls;
    std::vector<double> pitchScales;
    size_t startDelay = 2048, required = 4096;
    const double shiftDelayPerOctaveDown; // what it claims; its output is never delayed
    bool starved = false, endlessOutput = false;
    float mark = 0.0f; // added to every sample it gives, to tell its output from the input

private:
    std::vector<std::vector<float>> queues;
    mutable size_t head = 0;
};

struct Rig
{
    explicit Rig (size_t channels = 1, int sampleRate = 48000, double shiftDelayPerOctaveDown = 0.0)
        : fake (new ScriptedStretcher (channels, shiftDelayPerOctaveDown)),
          engine (std::unique_ptr<PitchStretcher> (fake), sampleRate, channels),
          audio (channels)
    {
    }

    /** Runs n samples in place: channel c holds the sample count so far plus c * 1e6. */
    void run (uint32_t n)
    {
        // Numbering goes on across blocks and starts at 1, so input is never mistaken for the
        // silence of 0. The offset per channel exposes swapped channels, and the values used stay
        // small enough to be exact in float.
        for (size_t c = 0; c < audio.size(); ++c)
        {
            audio[c].resize (n);
            for (uint32_t i = 0; i < n; ++i)
                audio[c][i] = static_cast<float> (position + i + 1) + static_cast<float> (c) * 1.0e6f;
            // Set again for each block, because resize may move the samples. The engine writes
            // over its input, so afterwards audio holds the output.
            engine.inputs[c] = engine.outputs[c] = audio[c].data();
        }

        engine.runBlock (n);
        position += n;
    }

    /** Runs the blocks, expecting nothing printed meanwhile, and returns the lines the drain prints. */
    std::string printedAfter (std::initializer_list<uint32_t> blocks)
    {
        return printedOnlyWhenDrained ([&] { for (const auto n : blocks) run (n); },
                                       [this] { engine.drainDiagnostics(); });
    }

    ScriptedStretcher* fake; // owned by the engine
    RubberBandR3PitchShifter engine;
    std::vector<std::vector<float>> audio;
    size_t position = 0;
};
} // namespace

TEST (ShifterEngine, ReserveIs8192UpTo48kHzAndGrowsAbove)
{
    struct Case { int rate; size_t startDelay, required, reserve; };
    // The rate and the stretcher's needs both count. At 48000, needs of 8192 and 16384 still give
    // 8192; at 96000, needs of 4096 and 8192 give 16384, but 100 and 200 fall back to 8192.
    const Case cases[] = {
        { 22050, 1024, 2048, 8192 },   { 44100, 2048, 4096, 8192 },    { 48000, 2048, 4096, 8192 },
        { 48000, 8192, 16384, 8192 },  { 88200, 4096, 8192, 16384 },   { 96000, 4096, 8192, 16384 },
        { 176400, 8192, 16384, 32768 }, { 192000, 8192, 16384, 32768 }, { 96000, 100, 200, 8192 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (RubberBandR3PitchShifter::reserveFor (c.rate, c.startDelay, c.required), c.reserve) << c.rate;

    Rig rig;
    EXPECT_EQ (rig.engine.latencyReserve, 8192u);
    // Two reserves and one chunk: 2 * 8192 + 1024 = 17408.
    EXPECT_EQ (rig.engine.ringSize, 17408u);
}

TEST (ShifterEngine, PrimesWithTheReserveOfSilence)
{
    Rig rig;
    // Compares the whole list, so an extra call or another order fails too. The silence goes in as
    // a single call of 8192, not in chunks of 1024, and no formant option is set.
    EXPECT_EQ (rig.fake->calls, (std::vector<std::string> { "reset", "pitch 1.000000", "formant-scale 0.000000", "process 8192" }));

    // The silence comes out first, then the input, exactly 8192 samples late.
    rig.run (8192);
    EXPECT_TRUE (std::all_of (rig.audio[0].begin(), rig.audio[0].end(), [] (float s) { return s == 0.0f; }));
    rig.run (3);
    EXPECT_EQ (rig.audio[0], (std::vector<float> { 1.0f, 2.0f, 3.0f }));
}

TEST (ShifterEngine, FeedsBlocksInChunksOfAtMost1024)
{
    Rig rig;
    rig.fake->calls.clear();

    rig.run (0);
    EXPECT_TRUE (rig.fake->calls.empty()) << "a 0-sample block calls nothing";

    rig.run (2500);
    // 1024 + 1024 + 452 = 2500: the last chunk is whatever is left, without padding.
    EXPECT_EQ (rig.fake->callsStartingWith ("process"),
               (std::vector<std::string> { "process 1024", "process 1024", "process 452" }));

    // Never more than the stretcher asks for: a request of 300 splits a chunk of 1024.
    rig.fake->calls.clear();
    rig.fake->required = 300;
    rig.run (1024);
    EXPECT_EQ (rig.fake->callsStartingWith ("process"),
               (std::vector<std::string> { "process 300", "process 300", "process 300", "process 124" }));
}

TEST (ShifterEngine, OutputFollowsInputByTheReserveInPlaceOnEveryChannel)
{
    Rig rig (2);
    // The first two blocks add up to 8192 and use up the silence exactly, so the block of 1
    // returns input sample 1. The uneven sizes after that must not shift the delay.
    for (const uint32_t n : { 8000u, 192u, 1u, 3000u, 777u })
        rig.run (n);

    // 11970 samples in: the last 777 out are input samples 3002 ... 3778.
    for (size_t c = 0; c < 2; ++c)
        for (size_t i = 0; i < 777; ++i)
            ASSERT_EQ (rig.audio[c][i], static_cast<float> (3002 + i) + static_cast<float> (c) * 1.0e6f) << c << " " << i;
}

TEST (ShifterEngine, PitchScaleComesFromTheRoundedClampedPorts)
{
    struct Case { float octaves, semitones, cents; double scale; };
    // The last case expects a port that holds NaN to count as 0, which leaves just the 7
    // semitones.
    const float nan = std::nanf ("");
    const Case cases[] = {
        { 1.0f, 0.0f, 0.0f, 2.0 },
        { 0.0f, -3.0f, 50.0f, std::pow (2.0, -3.0 / 12.0 + 50.0 / 1200.0) },
        { 0.0f, 0.0f, 150.0f, std::pow (2.0, 100.0 / 1200.0) },        // cents clamp to 100
        { 2.6f, 0.0f, 0.0f, 4.0 },                                     // rounds to 3, clamps to 2
        { -1.5f, 0.5f, -0.5f, std::pow (2.0, -2.0 + 1.0 / 12.0 - 1.0 / 1200.0) }, // halves away from zero
        { -2.0f, -12.0f, -99.0f, std::pow (2.0, -2.0 - 1.0 - 99.0 / 1200.0) },
        { nan, 7.0f, nan, std::pow (2.0, 7.0 / 12.0) },
    };

    for (const auto& c : cases)
    {
        Rig rig;
        // Ports are pointers that the engine reads while running, so the values must outlive the
        // run; here they belong to the table.
        rig.engine.octavesPort = &c.octaves;
        rig.engine.semitonesPort = &c.semitones;
        rig.engine.centsPort = &c.cents;
        rig.run (16);

        // One entry from priming and one from the block. This holds because no case yields a scale
        // of 1.0, which would be no change and so would not be passed on.
        ASSERT_EQ (rig.fake->pitchScales.size(), 2u);
        EXPECT_DOUBLE_EQ (rig.fake->pitchScales.back(), c.scale) << c.octaves << " " << c.semitones << " " << c.cents;
    }
}

TEST (ShifterEngine, PitchScaleIsGivenOnlyWhenItChanges)
{
    Rig rig;
    float semitones = 0.0f;
    rig.engine.semitonesPort = &semitones;

    rig.run (4096);
    EXPECT_EQ (rig.fake->pitchScales, (std::vector<double> { 1.0 })) << "priming only";

    // The engine sees the new value through the pointer, without the port being connected again.
    semitones = 12.0f;
    rig.run (4096);
    semitones = 12.2f; // rounds to the same scale
    rig.run (4096);
    // Each run of 4096 has four chunks, yet 2.0 appears once: neither the later chunks nor 12.2,
    // which rounds to 12, pass it on again.
    EXPECT_EQ (rig.fake->pitchScales, (std::vector<double> { 1.0, 2.0 }));
}

TEST (ShifterEngine, FormantOptionAndScaleAreGivenOnEveryChunk)
{
    struct Case { float preserve; const char* option; };
    // The switch lies just above one half: 0.5 still means shifted, 0.51 means preserved.
    for (const auto& c : { Case { 0.0f, "formant shifted" }, Case { 0.5f, "formant shifted" },
                           Case { 0.51f, "formant preserved" }, Case { 1.0f, "formant preserved" } })
    {
        Rig rig;
        rig.fake->calls.clear();
        const float scale = 0.75f;
        rig.engine.formantPreservePort = &c.preserve;
        rig.engine.formantScalePort = &scale;
        // Two chunks of 1024, hence two entries of each kind below.
        rig.run (2048);

        EXPECT_EQ (rig.fake->callsStartingWith ("formant "), (std::vector<std::string> (2, c.option))) << c.preserve;
        EXPECT_EQ (rig.fake->callsStartingWith ("formant-scale"), (std::vector<std::string> (2, "formant-scale 0.750000")));
    }

    // With no ports connected, the formant scale is still passed on every chunk, as 0, but the
    // option is not touched.
    Rig unset;
    unset.fake->calls.clear();
    unset.run (2048);
    EXPECT_TRUE (unset.fake->callsStartingWith ("formant ").empty()) << "no preserve port leaves the option alone";
    EXPECT_EQ (unset.fake->callsStartingWith ("formant-scale"), (std::vector<std::string> (2, "formant-scale 0.000000")));
}

TEST (ShifterEngine, UnderrunIsReportedOncePerRunOnChannelZeroAndKeepsTheInput)
{
    // An octave up, where the stretcher's output is heard (held back by nothing: it claims no delay).
    Rig rig (2);
    float octaves = 1.0f;
    rig.engine.octavesPort = &octaves;
    rig.run (8192);
    rig.fake->starved = true;
    rig.run (8192); // the rings held one reserve: now they are empty

    const auto firstRun = rig.printedAfter ({ 1024, 3000 });
    EXPECT_EQ (firstRun, "RubberBandR3PitchShifter::runImpl: buffer underrun: required = 1024, available = 0\n");

    // What a starved chunk lacks keeps what the output held: here the unshifted input.
    EXPECT_EQ (rig.audio[1][2999], 1.0e6f + static_cast<float> (8192 + 8192 + 1024 + 3000));

    rig.fake->starved = false;
    rig.run (1024); // catches up: the rings hold 12216 samples again
    rig.fake->starved = true;

    const auto secondRun = rig.printedAfter ({ 8192, 8192 });
    EXPECT_EQ (secondRun, "RubberBandR3PitchShifter::runImpl: buffer underrun: required = 1024, available = 952\n");
}

TEST (ShifterEngine, PullLoopEndsWhenTheRingsAreFullAndNoInputIsWanted)
{
    Rig rig;
    rig.fake->endlessOutput = true;
    // No input is wanted while output never ends, so neither feeding nor emptying the stretcher
    // can finish the chunk. The engine has to leave its loop by itself, or this test would hang.
    rig.fake->required = 0;

    const auto output = rig.printedAfter ({ 4096 });

    EXPECT_NE (output.find ("RubberBandR3PitchShifter::runImpl: buffer is not large enough: size = 17408, chunk = 1048576, space = 17408 (buffer contains 0 unread)\n"),
               std::string::npos) << output;
    EXPECT_NE (output.find ("RubberBandR3PitchShifter::runImpl: stretcher stalled: fed = 0, chunk = 1024\n"), std::string::npos) << output;
    // The block has four chunks, so exactly two lines also shows that neither message is repeated
    // for each chunk.
    EXPECT_EQ (std::count (output.begin(), output.end(), '\n'), 2) << output;
}

TEST (ShifterEngine, HoldsTheOutputBackByWhatThePitchScaleLacksOfTheLongestDelay)
{
    // The stretcher claims 1000 samples more delay per octave down (it has none): the engine's
    // latency covers two octaves down and at one octave up it holds its output back by 3000 samples.
    Rig rig (2, 48000, 1000.0);
    EXPECT_EQ (rig.engine.latency, 8192u + 2000u);

    float octaves = 1.0f;
    rig.engine.octavesPort = &octaves;
    rig.run (16384);
    for (size_t c = 0; c < 2; ++c)
        EXPECT_EQ (rig.audio[c].back(), static_cast<float> (16384 - 8192 - 3000) + static_cast<float> (c) * 1.0e6f);

    // One octave down: the delay shortens to 1000 samples when the first input given after the
    // change (8192 samples behind in the rings) would leave through the new length, by a 5 ms
    // crossfade from the old tap to the new one. Before it the ramp the rig feeds comes out exactly
    // 8192 + 3000 behind, after it exactly 8192 + 1000 behind, and in between it rises between the
    // two taps' values, at the same speed as the input on both.
    octaves = -1.0f;
    const auto change = rig.position, fadeStart = change + 8192 + 1000, fadeEnd = fadeStart + 240;
    float previous = rig.audio[0].back();
    for (int block = 0; block < 60; ++block)
    {
        const auto blockStart = rig.position;
        rig.run (512);
        for (size_t i = 0; i < 512; ++i)
        {
            const auto m = blockStart + i;
            const auto oldTap = static_cast<float> (m + 1 - 8192 - 3000), newTap = static_cast<float> (m + 1 - 8192 - 1000);
            const auto sample = rig.audio[0][i];
            if (m < fadeStart)
                ASSERT_EQ (sample, oldTap) << m;
            else if (m >= fadeEnd)
                ASSERT_EQ (sample, newTap) << m;
            else
            {
                ASSERT_GE (sample, std::max (oldTap, previous)) << m;
                ASSERT_LE (sample, newTap) << m;
            }
            ASSERT_NEAR (rig.audio[1][i], sample + 1.0e6f, 0.125f) << m;
            previous = sample;
        }
    }
    EXPECT_GT (previous, static_cast<float> (fadeEnd));
}

TEST (ShifterEngine, PitchChangingEveryFewSamplesEndsOnTheLastPitchsHoldBack)
{
    // Host blocks of 64 with the pitch moving on every one, from two octaves down to two up: the
    // splices due closer together than one crossfade are taken together, every output sample lies
    // between the ramp held back the shortest and the longest, and once the last change has come
    // through the ramp comes out exactly as far behind as that pitch needs.
    Rig rig (1, 48000, 1000.0);
    float octaves = 0.0f;
    rig.engine.octavesPort = &octaves;
    rig.run (16384);

    for (int block = 0; block < 400; ++block)
    {
        octaves = static_cast<float> ((block * 7) % 5 - 2);
        const auto blockStart = rig.position;
        rig.run (64);
        for (size_t i = 0; i < 64; ++i)
        {
            const auto m = static_cast<float> (blockStart + i + 1) - 8192.0f;
            ASSERT_GE (rig.audio[0][i], m - 4000.0f) << block;
            ASSERT_LE (rig.audio[0][i], m) << block;
        }
    }

    octaves = 1.0f;
    for (int block = 0; block < 40; ++block)
        rig.run (512);
    for (size_t i = 0; i < 512; ++i)
        ASSERT_EQ (rig.audio[0][i], static_cast<float> (rig.position - 512 + i + 1) - 8192.0f - 3000.0f) << i;
}

TEST (ShifterEngine, AtPitchOneWithTheFormantLeftAloneTheInputItselfIsHeard)
{
    // The stretcher marks its output and claims 1000 samples more delay per octave down (latency
    // 10192). Where it would give back its input (a pitch scale of exactly 1, the formant not
    // preserved, or preserved at a scale of 0 or 1) the output is the input itself, exactly the
    // latency behind; anywhere else it is the stretcher's output, held back as that pitch needs.
    struct Case { float octaves, cents, preserve, formantScale; bool heldInput; };
    const Case cases[] = {
        { 0.0f, 0.0f, 0.0f, 0.75f, true },  { 1.0f, 0.0f, 0.0f, 1.0f, false }, { 0.0f, 0.0f, 0.0f, 1.0f, true },
        { 0.0f, 1.0f, 0.0f, 1.0f, false },  { 0.0f, 0.0f, 1.0f, 0.75f, false }, { 0.0f, 0.0f, 1.0f, 1.0f, true },
        { -1.0f, 0.0f, 0.0f, 1.0f, false }, { 0.0f, 0.0f, 1.0f, 0.0f, true },  { 0.0f, -1.0f, 1.0f, 1.0f, false },
    };

    Rig rig (1, 48000, 1000.0);
    rig.fake->mark = 0.5f;
    Case settings = cases[0];
    rig.engine.octavesPort = &settings.octaves;
    rig.engine.centsPort = &settings.cents;
    rig.engine.formantPreservePort = &settings.preserve;
    rig.engine.formantScalePort = &settings.formantScale;

    for (const auto& c : cases)
    {
        settings = c;
        for (int block = 0; block < 32; ++block)
            rig.run (512);

        const auto scale = std::pow (2.0, c.octaves + c.cents / 1200.0);
        const auto behind = c.heldInput ? 10192.0f : 8192.0f + static_cast<float> (std::round (2000.0 + 1000.0 * std::log2 (scale)));
        for (size_t i = 0; i < 512; ++i)
            ASSERT_EQ (rig.audio[0][i], static_cast<float> (rig.position - 512 + i + 1) - behind + (c.heldInput ? 0.0f : 0.5f))
                << c.octaves << " octaves " << c.cents << " cents, preserve " << c.preserve << " at " << c.formantScale;
    }

    // Back to pitch 1 from an octave down (held back 1000): the input takes over by the 5 ms
    // crossfade as soon as the first output at the new scale (8192 samples behind in the rings) would
    // leave through the old length, before any of it is heard.
    settings = { -1.0f, 0.0f, 0.0f, 1.0f, false };
    for (int block = 0; block < 32; ++block)
        rig.run (512);
    settings.octaves = 0.0f;
    const auto fadeStart = rig.position + 8192 + 1000, fadeEnd = fadeStart + 240;
    for (int block = 0; block < 24; ++block)
    {
        const auto blockStart = rig.position;
        rig.run (512);
        for (size_t i = 0; i < 512; ++i)
        {
            const auto m = blockStart + i;
            if (m < fadeStart)
            {
                ASSERT_EQ (rig.audio[0][i], static_cast<float> (m + 1) - 9192.0f + 0.5f) << m;
            }
            else if (m >= fadeEnd)
            {
                ASSERT_EQ (rig.audio[0][i], static_cast<float> (m + 1) - 10192.0f) << m;
            }
        }
    }
}
