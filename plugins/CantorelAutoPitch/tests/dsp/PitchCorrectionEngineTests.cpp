/*
 * Checks the note table on its own, then drives PitchCorrectionEngine with noise and synthetic
 * sines and reads back its output, detected pitch, ratios and ramp length. The run helper feeds a
 * signal through in blocks and overwrites it, so the caller's vector becomes the output. Each
 * engine test prepares its engine before setting smoothing or notes and before processing. The
 * tests that need the untouched input keep a separate copy of it.
 */
#include "TestSignals.h"
#include "dsp/PitchCorrectionEngine.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

using cantorel::test::centsBetween;
using cantorel::test::makeSine;
using cantorel::test::measureFrequency;

namespace
{
constexpr int pitchClassA = 9;

// Runs the engine over signal in blocks of blockSize samples, in place.
void run (PitchCorrectionEngine& engine, std::vector<float>& signal, int blockSize = 256)
{
    // The last block may be shorter: 24000 samples in blocks of 512 give 46 full blocks and one of
    // 448.
    for (size_t start = 0; start < signal.size(); start += (size_t) blockSize)
    {
        float* channel = signal.data() + start;
        const int length = (int) std::min ((size_t) blockSize, signal.size() - start);
        // The buffer refers to the vector's own memory, so process writes its result straight back
        // into signal.
        juce::AudioBuffer<float> block (&channel, 1, length);
        engine.process (block);
    }
}

constexpr int allNotes = 0xfff;
// Bit 9, so the mask is 512.
constexpr int onlyA = 1 << pitchClassA;
constexpr int noNote = 0;

// Bit p of mask allows pitch class p.
void allowNotes (PitchCorrectionEngine& engine, int mask)
{
    // Clear bits switch their class off, so a call replaces the whole earlier selection.
    for (int p = 0; p < NoteTable::notesPerOctave; ++p)
        engine.setNoteEnabled (p, (mask & (1 << p)) != 0);
}

double nearestNote (double frequency)
{
    // Rounds to whole semitones from A4: 916.16 Hz lies 12.70 semitones above 440, rounds to 13
    // and gives about 932.33 Hz.
    return 440.0 * std::pow (2.0, std::round (12.0 * std::log2 (frequency / 440.0)) / 12.0);
}
} // namespace

TEST (NoteTable, HoldsEightOctavesOfEveryPitchClass)
{
    const NoteTable table;
    const auto& c = table.getFrequencies (0);
    const auto& a = table.getFrequencies (pitchClassA);
    const float expectedC[] { 32.703f, 65.406f, 130.81f, 261.63f, 523.25f, 1046.5f, 2093.0f, 4186.0f };
    const float expectedA[] { 27.5f, 55.0f, 110.0f, 220.0f, 440.0f, 880.0f, 1760.0f, 3520.0f };

    for (size_t i = 0; i < 8; ++i)
    {
        // The tolerance is relative, about 0.0016 Hz at the lowest C and 0.21 Hz at the highest.
        EXPECT_NEAR (c[i], expectedC[i], 5.0e-5f * expectedC[i]);
        // The A notes are 440 times powers of two, which a float holds exactly, so equality is
        // required.
        EXPECT_EQ (a[i], expectedA[i]);
    }

    std::array<bool, 12> all {};
    all.fill (true);
    NoteTable::AllowedList list {};
    // Twelve classes of eight octaves make 96 entries. The list has to be merged by frequency,
    // since the classes start at different heights: the lowest A (27.5 Hz) lies below the lowest C
    // (32.7 Hz), and the top entry is a G sharp.
    ASSERT_EQ (table.buildAllowedList (all, list), 96);
    EXPECT_EQ (list.front(), 27.5f);
    EXPECT_NEAR (list.back(), 6644.875f, 0.01f);
    EXPECT_TRUE (std::is_sorted (list.begin(), list.end()));
}

TEST (NoteTable, CorrectionRatioPullsToTheNearestAllowedNote)
{
    const NoteTable table;
    NoteTable::AllowedList onlyA {}, aAndASharp {}, none {};
    std::array<bool, 12> flags {};
    flags[pitchClassA] = true;
    const int onlyACount = table.buildAllowedList (flags, onlyA);
    flags[pitchClassA + 1] = true;
    const int aAndASharpCount = table.buildAllowedList (flags, aAndASharp);
    const int noneCount = table.buildAllowedList ({}, none);
    // Index 4 is the octave in which A is 440 Hz, so this is about 466.16 Hz.
    const float aSharp4 = table.getFrequencies (pitchClassA + 1)[4];

    struct Case
    {
        const char* name;
        const float* list;
        int count;
        float pitch;
        float expected;
    };

    // Distance is measured in hertz, not cents. 660 Hz is 220 Hz from both 440 and 880, and the
    // tie goes to the lower note, although in cents 880 would be nearer. A pitch of -1 or an empty
    // list gives the neutral ratio 1.
    const Case cases[] {
        { "just below A4", onlyA.data(), onlyACount, 439.0f, 440.0f / 439.0f },
        { "A5 is farther than A4", onlyA.data(), onlyACount, 600.0f, 440.0f / 600.0f },
        { "halfway between A4 and A5 goes down", onlyA.data(), onlyACount, 660.0f, 440.0f / 660.0f },
        { "halfway between A4 and A#4 goes down", aAndASharp.data(), aAndASharpCount, (440.0f + aSharp4) / 2.0f,
          440.0f / ((440.0f + aSharp4) / 2.0f) },
        { "no pitch", onlyA.data(), onlyACount, -1.0f, 1.0f },
        { "no allowed note", none.data(), noneCount, 439.0f, 1.0f },
    };

    EXPECT_EQ (noneCount, 0);

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (NoteTable::correctionRatio (c.list, c.count, c.pitch), c.expected) << c.name;
}

TEST (PitchCorrectionEngine, BandLimitsWithSixthOrderButterworthSections)
{
    PitchCorrectionEngine engine;
    // The Q values of a sixth-order Butterworth filter split into three second-order sections: 1 /
    // (2 cos x) for x = 15, 45 and 75 degrees.
    const double expectedQ[] { 0.51763809, 0.70710678, 1.93185165 };

    for (double rate : { 44100.0, 48000.0, 22050.0 })
    {
        engine.prepare (rate);
        // The quarter rate is truncated to whole hertz: 22050 / 4 = 5512.5 becomes 5512.
        EXPECT_EQ (engine.getDetectorSampleRate(), (float) (int) (rate / 4.0));

        for (int i = 0; i < 3; ++i)
        {
            const auto highPass = juce::dsp::IIR::Coefficients<float>::makeHighPass (rate, 50.0f, (float) expectedQ[i]);
            const auto lowPass = juce::dsp::IIR::Coefficients<float>::makeLowPass (rate, 2756.0f, (float) expectedQ[i]);

            // JUCE stores b0, b1, b2, a1, a2 with a0 divided out, hence five values per section.
            for (size_t k = 0; k < 5; ++k)
            {
                EXPECT_NEAR (engine.getHighPassSection (i).coefficients[(int) k], highPass->coefficients[(int) k], 1.0e-6f)
                    << rate << " Hz, section " << i;
                EXPECT_NEAR (engine.getLowPassSection (i).coefficients[(int) k], lowPass->coefficients[(int) k], 1.0e-6f)
                    << rate << " Hz, section " << i;
            }
        }
    }
}

TEST (PitchCorrectionEngine, PassesInputUntouchedUntilAPitchIsAccepted)
{
    PitchCorrectionEngine engine;
    engine.prepare (44100.0);

    // Quiet noise never opens the detection gate.
    std::mt19937 random (3);
    std::uniform_real_distribution<float> noise (-0.14f, 0.14f);
    std::vector<float> quiet (44100);

    for (auto& x : quiet)
        x = noise (random);

    auto output = quiet;
    run (engine, output);
    // Exact equality: before a pitch is accepted the output may have neither delay nor rounding.
    EXPECT_EQ (output, quiet);
    EXPECT_EQ (engine.getCurrentPitch(), -1.0f);

    // A loud tone: sample by sample, the output is the input until the first accepted detection.
    const auto tone = makeSine (430.0, 44100.0, 8192);
    int compared = 0;

    for (float x : tone)
    {
        float sample = x;
        float* channel = &sample;
        // Blocks of one sample let the pitch be read after each sample, so the comparison stops
        // exactly where detection sets in.
        juce::AudioBuffer<float> block (&channel, 1, 1);
        engine.process (block);

        // The sample on which the pitch is accepted may already be altered, so it is left out of
        // the comparison.
        if (engine.getCurrentPitch() != -1.0f)
            break;

        ASSERT_EQ (sample, x) << "sample " << compared;
        ++compared;
    }

    EXPECT_GT (compared, 40);
    // Had no pitch been accepted, compared would equal the tone's length and this would fail.
    EXPECT_LT (compared, (int) tone.size());
}

TEST (PitchCorrectionEngine, PullsASteadyToneToTheNearestAllowedNote)
{
    struct Case
    {
        double sampleRate;
        double frequency;
        int allowed;
        double expected;          // 0: the nearest equal-tempered note
        double measured = 0.0;
        float peak = 0.0f;
    };

    // Inputs 20 to 35 cents away from a note, never near the midpoint between two.
    std::vector<Case> cases {
        { 44100.0, 133.02, allNotes, 0.0 },
        { 44100.0, 215.6, allNotes, 0.0 },
        { 44100.0, 916.16, allNotes, 0.0 },
        { 48000.0, 187.22, allNotes, 0.0 },
        { 48000.0, 780.0, allNotes, 0.0 },
        { 96000.0, 350.0, allNotes, 0.0 },
        { 96000.0, 578.78, allNotes, 0.0 },
        { 96000.0, 916.16, allNotes, 0.0 },
        { 44100.0, 600.0, onlyA, 440.0 },    // A5 (880 Hz) is farther in hertz
        { 48000.0, 430.0, noNote, 430.0 },   // every note off: the voice passes uncorrected
    };

    // Each case is a second and a half of audio: run them side by side.
    std::vector<std::thread> workers;

    for (auto& c : cases)
    {
        // Each thread writes only to its own Case, and the vector doesn't grow while they run, so
        // the captured references stay valid without a lock.
        workers.emplace_back ([&c]
        {
            PitchCorrectionEngine engine;
            engine.prepare (c.sampleRate);
            // 20 % is a 40 ms ramp, well inside the 0.3 s skipped before measuring.
            engine.setSmoothing (20.0f);

            allowNotes (engine, c.allowed);

            auto signal = makeSine (c.frequency, c.sampleRate, (int) (1.3 * c.sampleRate));
            run (engine, signal);

            // Measure over the last second, after the ratio has settled.
            const auto skip = (size_t) (0.3 * c.sampleRate);
            c.measured = measureFrequency (signal.data() + skip, (int) (signal.size() - skip), c.sampleRate);
            c.peak = *std::max_element (signal.begin() + (std::ptrdiff_t) skip, signal.end());
        });
    }

    // The results may be read only after every worker has been joined.
    for (auto& worker : workers)
        worker.join();

    for (const auto& c : cases)
    {
        const double target = c.expected > 0.0 ? c.expected : nearestNote (c.frequency);
        // 1.5 cents is about 0.38 Hz at 440 Hz.
        EXPECT_NEAR (centsBetween (c.measured, target), 0.0, 1.5)
            << c.frequency << " Hz at " << c.sampleRate << " Hz: measured " << c.measured << ", note " << target;
        // Guards the level too: a tone on the right note fails if its peak strays from 0.5.
        EXPECT_NEAR (c.peak, 0.5f, 0.01f) << c.frequency << " Hz at " << c.sampleRate << " Hz";
    }
}

TEST (PitchCorrectionEngine, DetectsOnTheAnalysisRecordInTimeOrder)
{
    // A low tone whose period is long against the record: read across the ring's seam, its pitch
    // comes out up to about 80 cents off; in time order within a few cents (what is left is where
    // each record cuts the wave).
    PitchCorrectionEngine engine;
    engine.prepare (44100.0);
    const auto tone = makeSine (82.5, 44100.0, 22050);
    double worst = 0.0;

    for (size_t start = 0; start < tone.size(); start += 40)
    {
        // run overwrites what it is given, so each slice is copied and the tone stays intact.
        std::vector<float> block (tone.begin() + (std::ptrdiff_t) start,
                                  tone.begin() + (std::ptrdiff_t) std::min (start + 40, tone.size()));
        run (engine, block, 40);

        // The first 8192 samples are left out, as are moments without a pitch, whose -1 has no
        // meaning in cents.
        if (start > 8192 && engine.getCurrentPitch() != -1.0f)
            worst = std::max (worst, std::abs (centsBetween (engine.getCurrentPitch(), 82.5)));
    }

    EXPECT_LT (worst, 6.0);
}

TEST (PitchCorrectionEngine, SmoothingSetsTheRampLength)
{
    PitchCorrectionEngine engine;
    engine.prepare (44100.0);
    // Without any setSmoothing call the ramp equals the one for 20 %.
    EXPECT_EQ (engine.getRampLength(), 1764);

    // Two milliseconds per percent: 20 % is 40 ms, or 1764 samples at 44100 Hz, and 100 % is 200
    // ms, or 8820. For 45 % exact arithmetic gives 3969, while the value pinned here is 3968.
    const std::pair<float, int> cases[] { { 20.0f, 1764 }, { 45.0f, 3968 }, { 0.0f, 0 }, { 100.0f, 8820 } };

    for (auto [percent, expected] : cases)
    {
        engine.setSmoothing (percent);
        EXPECT_EQ (engine.getRampLength(), expected) << percent << " %";
    }

    engine.prepare (48000.0);
    engine.setSmoothing (20.0f);
    EXPECT_EQ (engine.getRampLength(), 1920);
}

TEST (PitchCorrectionEngine, OnlyAChangedSmoothingTimeEndsARunningRamp)
{
    PitchCorrectionEngine engine;
    engine.prepare (44100.0);
    // The longest ramp, 8820 samples, leaves room to look at the ratio while it is still moving.
    engine.setSmoothing (100.0f);

    const auto tone = makeSine (430.0, 44100.0, 44100);
    size_t position = 0;
    // Hands over the next slice of the tone, so the engine hears one continuous signal across
    // calls. There is no bounds check; the calls below use at most 21569 of the 44100 samples.
    auto feed = [&] (int numSamples)
    {
        std::vector<float> block (tone.begin() + (std::ptrdiff_t) position, tone.begin() + (std::ptrdiff_t) (position + (size_t) numSamples));
        position += (size_t) numSamples;
        run (engine, block, numSamples);
    };

    // Waits for the first correction to set a target other than 1; the position limit ends the
    // loop if none comes.
    while (engine.getTargetRatio() == 1.0f && position < 20000)
        feed (64);

    feed (256);
    // Pulling 430 Hz to 440 Hz needs a ratio of about 1.023, so a gap above 0.01 means that less
    // than about half the glide is done.
    ASSERT_GT (std::abs (engine.getTargetRatio() - engine.getRatio()), 0.01f) << "the ratio should be gliding";

    engine.setSmoothing (100.0f);
    // A single sample is enough to show whether the repeated setting made the ratio jump to its
    // target.
    feed (1);
    EXPECT_GT (std::abs (engine.getTargetRatio() - engine.getRatio()), 0.01f) << "an unchanged time keeps gliding";

    engine.setSmoothing (0.0f);
    for (int block = 0; block < 20; ++block)
    {
        feed (64);
        EXPECT_EQ (engine.getRatio(), engine.getTargetRatio()) << "a zero ramp follows at once";
    }
}

TEST (PitchCorrectionEngine, ProcessingAllocatesNothing)
{
    PitchCorrectionEngine engine;
    engine.prepare (48000.0);
    engine.setSmoothing (10.0f);
    auto signal = makeSine (300.0, 48000.0, 24000);

    // Counting starts after prepare and makeSine, which are free to allocate.
    mg::test::AllocationScope allocations;
    run (engine, signal, 512);
    // The second pass covers processing with no note allowed; its input is the first pass's
    // output.
    allowNotes (engine, noNote);
    run (engine, signal, 512);
    EXPECT_EQ (allocations.count(), 0u);
    // Shows that a pitch was being tracked, so the zero count doesn't come from silent
    // pass-through alone.
    EXPECT_NE (engine.getCurrentPitch(), -1.0f);
}
