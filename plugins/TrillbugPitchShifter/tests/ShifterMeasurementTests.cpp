// The engine on the real Rubber Band stretcher: alignment, pitch accuracy, no underruns at any rate,
// no allocation once primed.

#include "dsp/RubberBandR3PitchShifter.h"
#include "tests/DiagnosticsCapture.h"
#ifndef TRILLBUG_SANITIZED_BUILD
#include "tests/SystemAllocationCounter.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr double twoPi = 6.283185307179586;

#ifdef TRILLBUG_SANITIZED_BUILD
constexpr size_t automationSeconds = 2; // the checking build runs several times slower
#else
constexpr size_t automationSeconds = 20;
#endif

/** Drives an engine in place over a whole signal per channel, in host blocks, with the pitch split
    into the engine's octave, semitone and cent ports the way the plug-in splits it. */
struct ShifterRun
{
    ShifterRun (int sampleRate, size_t channels) : engine (sampleRate, channels)
    {
        engine.octavesPort = &octaves;
        engine.semitonesPort = &semitones;
        engine.centsPort = &cents;
        engine.formantScalePort = &formantScale;
        engine.formantPreservePort = &formantPreserve;
    }

    void setPitch (float pitch)
    {
        octaves = std::trunc (pitch / 12.0f);
        const auto rest = pitch - 12.0f * octaves;
        semitones = std::trunc (rest);
        cents = (rest - semitones) * 100.0f;
    }

    template <typename PitchAt>
    void process (std::vector<std::vector<float>>& audio, int blockSize, PitchAt&& pitchAt)
    {
        const auto length = audio[0].size();
        for (size_t start = 0; start < length; start += static_cast<size_t> (blockSize))
        {
            setPitch (pitchAt (start));
            const auto n = std::min (static_cast<size_t> (blockSize), length - start);
            for (size_t c = 0; c < audio.size(); ++c)
                engine.inputs[c] = engine.outputs[c] = audio[c].data() + start;
            engine.runBlock (static_cast<uint32_t> (n));
        }
    }

    RubberBandR3PitchShifter engine;
    float octaves = 0, semitones = 0, cents = 0, formantScale = 1, formantPreserve = 0;
};

std::vector<float> sine (double frequency, int sampleRate, size_t length)
{
    std::vector<float> signal (length);
    for (size_t i = 0; i < length; ++i)
        signal[i] = static_cast<float> (0.5 * std::sin (twoPi * frequency * static_cast<double> (i) / sampleRate));
    return signal;
}

/** Frequency from the upward zero crossings of a clean tone, interpolated between samples. */
double measuredFrequency (const std::vector<float>& signal, size_t from, int sampleRate)
{
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = from + 1; i < signal.size(); ++i)
    {
        if (signal[i - 1] < 0.0f && signal[i] >= 0.0f)
        {
            const auto t = static_cast<double> (i - 1) + signal[i - 1] / (signal[i - 1] - signal[i]);
            if (first < 0.0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * sampleRate / (last - first) : 0.0;
}

/** A tone of a few harmonics at 440 Hz: a note. */
std::vector<float> note (int sampleRate, size_t length)
{
    std::vector<float> signal (length);
    for (size_t i = 0; i < length; ++i)
    {
        double sum = 0.0;
        for (int harmonic = 1; harmonic <= 4; ++harmonic)
            sum += std::sin (twoPi * 440.0 * harmonic * static_cast<double> (i) / sampleRate) / harmonic;
        signal[i] = static_cast<float> (0.3 * sum);
    }
    return signal;
}

/** Where a burst is first heard inside [from, to): the first sample whose magnitude reaches a tenth
    (-20 dB) of the burst's peak. */
double thresholdOnset (const std::vector<float>& signal, size_t from, size_t to)
{
    float peak = 0.0f;
    for (size_t i = from; i < to; ++i)
        peak = std::max (peak, std::abs (signal[i]));

    for (size_t i = from; i < to; ++i)
        if (std::abs (signal[i]) >= 0.1f * peak)
            return static_cast<double> (i);
    return -1.0;
}

/** The pitch of a tone inside [from, from + length) in semitones from `reference`, by the period at
    which the window best matches itself one period later (the cumulative mean normalised difference
    of the YIN estimator, its first dip below 0.2 or else its deepest point, refined between lags).
    Periods are looked for from a semitone and a half below `lowest` to a semitone and a half above
    `highest` semitones; the signal must hold a longest period beyond the window. Unlike counting
    zero crossings this reads a splice of one tone onto itself as that tone's pitch. */
double semitonesIn (const std::vector<float>& signal, size_t from, size_t length, double reference, int sampleRate,
                    double lowest, double highest)
{
    const auto periodAt = [&] (double semitones) { return sampleRate / (reference * std::pow (2.0, semitones / 12.0)); };
    const auto shortest = static_cast<size_t> (std::floor (periodAt (highest + 1.5)));
    const auto longest = static_cast<size_t> (std::ceil (periodAt (lowest - 1.5)));

    std::vector<double> normalised (longest + 2, 1.0);
    double sum = 0.0;
    for (size_t lag = 1; lag <= longest + 1; ++lag)
    {
        double difference = 0.0;
        for (size_t i = from; i < from + length; ++i)
        {
            const double d = signal[i] - signal[i + lag];
            difference += d * d;
        }
        sum += difference;
        normalised[lag] = sum > 0.0 ? difference * static_cast<double> (lag) / sum : 1.0;
    }

    auto best = shortest;
    for (auto lag = shortest; lag <= longest; ++lag)
    {
        if (normalised[lag] < normalised[best])
            best = lag;
        if (normalised[lag] < 0.2 && normalised[lag] <= normalised[lag + 1] && normalised[lag] <= normalised[lag - 1])
        {
            best = lag;
            break;
        }
    }

    const auto a = normalised[best - 1], b = normalised[best], c = normalised[best + 1];
    const auto offset = a - 2.0 * b + c > 0.0 ? 0.5 * (a - c) / (a - 2.0 * b + c) : 0.0;
    return 12.0 * std::log2 (sampleRate / (static_cast<double> (best) + offset) / reference);
}

/** The signal through an eighth-order Butterworth high-pass at 8 kHz, in double precision. */
std::vector<double> above8kHz (const std::vector<float>& signal, int sampleRate)
{
    std::vector<double> out (signal.begin(), signal.end());
    const auto w = twoPi * 8000.0 / sampleRate, cw = std::cos (w);
    for (int k = 0; k < 4; ++k)
    {
        const auto alpha = std::sin (w) * std::cos ((2.0 * k + 1.0) * twoPi / 32.0), a0 = 1.0 + alpha;
        const auto b0 = (1.0 + cw) / 2.0 / a0, b1 = -(1.0 + cw) / a0, a1 = -2.0 * cw / a0, a2 = (1.0 - alpha) / a0;
        double z0 = 0.0, z1 = 0.0;
        for (auto& x : out)
        {
            const auto y = b0 * x + z0;
            z0 = b1 * x - a1 * y + z1;
            z1 = b0 * x - a2 * y;
            x = y;
        }
    }
    return out;
}

double peakIn (const std::vector<double>& signal, size_t from, size_t to)
{
    double peak = 0.0;
    for (size_t i = from; i < std::min (to, signal.size()); ++i)
        peak = std::max (peak, std::abs (signal[i]));
    return peak;
}

struct RateCase
{
    int sampleRate;
    size_t reserve;
};

std::string rateName (const testing::TestParamInfo<RateCase>& info) { return std::to_string (info.param.sampleRate); }

[[maybe_unused]] void PrintTo (const RateCase& rateCase, std::ostream* stream) { *stream << rateCase.sampleRate << " Hz"; }

class ShifterAtRate : public testing::TestWithParam<RateCase> {};
} // namespace

TEST_P (ShifterAtRate, AtPitchZeroTheOutputIsTheInputDelayedByTheLatency)
{
    // With the formant left alone the output is the input itself, exactly the latency behind. With
    // a preserved formant scaled just off 1 it is the stretcher's own output: it best matches the
    // input at the same lag.
    const auto [rate, reserve] = GetParam();
    for (const float formantScale : { 1.0f, 1.01f })
    {
        SCOPED_TRACE ("formant scale " + std::to_string (formantScale));
        ShifterRun run (rate, 1);
        ASSERT_EQ (run.engine.latencyReserve, reserve);
        const auto latency = run.engine.latency;
        run.formantPreserve = 1.0f;
        run.formantScale = formantScale;

        // Noise, band-limited by a one-pole low-pass so that the stretcher treats it as music.
        std::mt19937 random (7);
        std::normal_distribution<float> noise (0.0f, 0.3f);
        std::vector<std::vector<float>> audio (1, std::vector<float> (latency + static_cast<size_t> (rate) / 2));
        float state = 0.0f;
        for (auto& sample : audio[0])
            sample = state += 0.3f * (noise (random) - state);
        const auto input = audio[0];

        run.process (audio, 512, [] (size_t) { return 0.0f; });

        if (formantScale == 1.0f)
        {
            for (size_t i = 0; i < input.size(); ++i)
                ASSERT_EQ (audio[0][i], i < latency ? 0.0f : input[i - latency]) << i;
            continue;
        }

        // Compare a stretch of input with the output around the expected lag.
        const size_t from = static_cast<size_t> (rate) / 10, length = 4096;
        const long span = 1024;
        long bestLag = 0;
        double best = -1.0, bestNormalised = 0.0;
        for (long lag = static_cast<long> (latency) - span; lag <= static_cast<long> (latency) + span; ++lag)
        {
            double sum = 0.0, inputEnergy = 0.0, outputEnergy = 0.0;
            for (size_t i = from; i < from + length; ++i)
            {
                const double x = input[i], y = audio[0][i + static_cast<size_t> (lag)];
                sum += x * y;
                inputEnergy += x * x;
                outputEnergy += y * y;
            }
            if (sum > best)
            {
                best = sum;
                bestLag = lag;
                bestNormalised = sum / std::sqrt (inputEnergy * outputEnergy + 1.0e-30);
            }
        }

        EXPECT_EQ (bestLag, static_cast<long> (latency));
        EXPECT_GT (bestNormalised, 0.9);
    }
}

TEST_P (ShifterAtRate, PitchAutomationNeverRunsTheOutputDry)
{
    const auto [rate, reserve] = GetParam();
    ShifterRun run (rate, 1);

    // 20 seconds: a sweep over the whole range for the first half, random jumps every 50 ms after.
    const auto length = static_cast<size_t> (rate) * automationSeconds;
    std::vector<std::vector<float>> audio { sine (220.0, rate, length) };
    std::mt19937 random (3);
    std::uniform_real_distribution<float> jump (-24.0f, 24.0f);
    float held = 0.0f;
    size_t nextJump = length / 2;

    const auto printed = trillbug::test::printedOnlyWhenDrained ([&] {
        run.process (audio, 512, [&] (size_t position) {
            if (position < length / 2)
                return static_cast<float> (24.0 * std::sin (twoPi * 0.4 * static_cast<double> (position) / rate));
            if (position >= nextJump)
            {
                held = jump (random);
                nextJump += static_cast<size_t> (rate) / 20;
            }
            return held;
        });
    }, [&run] { run.engine.drainDiagnostics(); });
    EXPECT_EQ (printed, "") << "no underrun, stall or overflow";

    float peak = 0.0f;
    for (size_t i = length - static_cast<size_t> (rate); i < length; ++i)
        peak = std::max (peak, std::abs (audio[0][i]));
    EXPECT_GT (peak, 0.1f);
    (void) reserve;
}

INSTANTIATE_TEST_SUITE_P (Rates, ShifterAtRate,
                          testing::Values (RateCase { 22050, 8192 }, RateCase { 44100, 8192 }, RateCase { 48000, 8192 },
                                           RateCase { 96000, 16384 }, RateCase { 192000, 32768 }),
                          rateName);

namespace
{
struct OnsetCase
{
    int sampleRate;
    size_t places;                    // of the twelve, spread evenly
    double twoOctavesDownTolerance;   // ms; 2 ms at every other pitch
};

std::string onsetRateName (const testing::TestParamInfo<OnsetCase>& info) { return std::to_string (info.param.sampleRate); }

[[maybe_unused]] void PrintTo (const OnsetCase& onsetCase, std::ostream* stream) { *stream << onsetCase.sampleRate << " Hz"; }

class ShiftedBursts : public testing::TestWithParam<OnsetCase> {};
} // namespace

TEST_P (ShiftedBursts, ArriveAtTheLatencyAtEveryPitch)
{
    // A note after silence at each fixed pitch: where it is first heard comes out within 2 ms of the
    // engine's latency, whether the stretcher's own delay is long (shifting down) or short (up). The
    // stretcher puts an attack on its own hop grid, so where it lands also depends on where the note
    // starts (up to about 16 ms apart two octaves down): the note is played at up to twelve places
    // across the grid and their onsets are averaged. Two octaves down, that average may be 4 ms off
    // at the rates measured at fewer places or whose grid spreads the onsets wider.
    const auto [rate, placeCount, twoOctavesDownTolerance] = GetParam();
    constexpr size_t allPlaces[] = { 0, 431, 862, 1293, 1724, 2155, 2586, 3017, 3448, 3879, 4310, 4741 };
    const auto stride = std::size (allPlaces) / placeCount;

    for (const float pitch : { -24.0f, -12.0f, -5.0f, 0.0f, 7.0f, 12.0f, 24.0f })
    {
        double lateness = 0.0;
        size_t latency = 0;
        for (size_t place = 0; place < std::size (allPlaces); place += stride)
        {
            ShifterRun run (rate, 1);
            latency = run.engine.latency;
            const auto start = static_cast<size_t> (rate) / 20 + 137 + allPlaces[place], burst = static_cast<size_t> (rate) / 4;
            std::vector<std::vector<float>> audio (1, std::vector<float> (start + latency + burst + static_cast<size_t> (rate) / 4));
            const auto tone = note (rate, burst);
            std::copy (tone.begin(), tone.end(), audio[0].begin() + static_cast<std::ptrdiff_t> (start));

            run.process (audio, 512, [pitch] (size_t) { return pitch; });

            const auto onset = thresholdOnset (audio[0], start + latency - static_cast<size_t> (rate) / 5, audio[0].size());
            lateness += (onset - static_cast<double> (start + latency)) / static_cast<double> (placeCount);
        }
        const auto tolerance = pitch == -24.0f ? twoOctavesDownTolerance : 2.0;
        EXPECT_NEAR (lateness * 1000.0 / rate, 0.0, tolerance) << "pitch " << pitch << ", latency " << latency;
    }
}

#ifdef TRILLBUG_SANITIZED_BUILD // the checking build runs several times slower
INSTANTIATE_TEST_SUITE_P (Rates, ShiftedBursts, testing::Values (OnsetCase { 48000, 12, 2.0 }), onsetRateName);
#else
// Every band of rates the stretcher sizes its windows for, at both ends where a host offers two.
INSTANTIATE_TEST_SUITE_P (Rates, ShiftedBursts,
                          testing::Values (OnsetCase { 22050, 6, 4.0 }, OnsetCase { 32000, 6, 4.0 }, OnsetCase { 44100, 12, 2.0 },
                                           OnsetCase { 48000, 12, 2.0 }, OnsetCase { 88200, 4, 4.0 }, OnsetCase { 96000, 12, 2.0 },
                                           OnsetCase { 176400, 4, 4.0 }, OnsetCase { 192000, 4, 4.0 }),
                          onsetRateName);
#endif

TEST (ShifterOnRubberBand, PitchJumpsStepFromTheOldPitchToTheNew)
{
    // A held 220 Hz tone, host blocks of 256, Pitch jumping from 0 to each pitch and back, 0.8 s on
    // each, at 44.1, 48 and 96 kHz. Measured in 20 ms windows every 10 ms, the output's pitch never
    // leaves the span between the old and the new pitch (a semitone of slack for windows holding
    // both), is within 0.1 semitone of the new pitch from 400 ms after the jump, back at 0 as well
    // (where the stretcher would turn its phases onto its input a few hundred ms later), and above
    // 8 kHz the change adds at most -60 dBFS to the peak of the tone held steady at the old or the
    // new pitch.
    const float jumps[] = { -12.0f, -5.0f, 2.0f, 7.0f, 12.0f, 24.0f };
    std::vector<float> pitches { 0.0f };
    for (const auto pitch : jumps)
        pitches.insert (pitches.end(), { pitch, 0.0f });

    for (const int rate : { 44100, 48000, 96000 })
    {
        SCOPED_TRACE (std::to_string (rate) + " Hz");
        const size_t hold = static_cast<size_t> (rate) * 8 / 10, window = static_cast<size_t> (rate) / 50,
                     settled = static_cast<size_t> (rate) * 4 / 10;

        ShifterRun run (rate, 1);
        const auto firstHold = run.engine.latency + hold;
        std::vector<std::vector<float>> audio { sine (220.0, rate, firstHold + hold * (pitches.size() - 1)) };
        const auto changeAt = [&] (size_t segment) { return segment == 0 ? 0 : firstHold + hold * (segment - 1); };
        run.process (audio, 256, [&] (size_t position) {
            return pitches[position < firstHold ? 0 : std::min ((position - firstHold) / hold + 1, pitches.size() - 1)];
        });

        const auto high = above8kHz (audio[0], rate);
        const auto steadyPeak = [&] (size_t segment) {
            const auto end = segment + 1 < pitches.size() ? changeAt (segment + 1) : audio[0].size();
            return peakIn (high, changeAt (segment) + (segment == 0 ? run.engine.latency : 0) + settled, end);
        };

        for (size_t segment = 1; segment < pitches.size(); ++segment)
        {
            const auto from = pitches[segment - 1], to = pitches[segment];
            const auto change = changeAt (segment);
            SCOPED_TRACE (std::to_string (from) + " to " + std::to_string (to));

            for (size_t start = change; start + 2 * window <= change + hold; start += window / 2)
            {
                const auto pitch = semitonesIn (audio[0], start, window, 220.0, rate, std::min (from, to), std::max (from, to));
                const auto late = 1000.0 * static_cast<double> (start - change) / rate;
                ASSERT_GE (pitch, std::min (from, to) - 1.0) << late << " ms after the jump";
                ASSERT_LE (pitch, std::max (from, to) + 1.0) << late << " ms after the jump";
                if (start >= change + settled)
                {
                    ASSERT_NEAR (pitch, to, 0.1) << late << " ms after the jump";
                }
            }

            const auto steady = std::max (steadyPeak (segment - 1), steadyPeak (segment));
            EXPECT_LE (peakIn (high, change, change + settled), steady + 0.001) << "above 8 kHz, steady " << steady;
        }
    }
}

TEST (ShifterOnRubberBand, StaysFiniteAt384kHz)
{
    // Above 192 kHz the stretcher warns that the rate is unsupported and runs slower than real time,
    // but the engine must go on giving finite audio: a short stereo run with the pitch jumping.
    constexpr int rate = 384000;
    ShifterRun run (rate, 2);
    const auto length = run.engine.latency + static_cast<size_t> (rate) / 8;
    std::vector<std::vector<float>> audio (2, sine (1000.0, rate, length));
    run.process (audio, 4096, [length] (size_t position) { return position < length / 2 ? -24.0f : 24.0f; });
    run.engine.drainDiagnostics();

    for (const auto& channel : audio)
        EXPECT_TRUE (std::all_of (channel.begin(), channel.end(), [] (float s) { return std::isfinite (s); }));
}

TEST (ShifterOnRubberBand, ShiftedSineLandsWithinFiveCents)
{
    constexpr int rate = 48000;
    for (const float pitch : { -12.0f, -7.0f, 3.5f, 12.0f, 19.0f })
    {
        ShifterRun run (rate, 1);
        std::vector<std::vector<float>> audio { sine (440.0, rate, run.engine.latencyReserve + rate) };
        run.process (audio, 512, [pitch] (size_t) { return pitch; });

        const auto expected = 440.0 * std::pow (2.0, pitch / 12.0);
        const auto measured = measuredFrequency (audio[0], audio[0].size() - rate / 2, rate);
        EXPECT_NEAR (1200.0 * std::log2 (measured / expected), 0.0, 5.0) << "pitch " << pitch << ": " << measured << " Hz";
    }
}

#ifndef TRILLBUG_SANITIZED_BUILD // the sanitizer's allocator replaces the counting one
TEST (ShifterOnRubberBand, RunBlockAllocatesNothingOncePrimed)
{
    // A held pitch with the formant settings moving: nothing allocates, Rubber Band included, once
    // the stretcher has met that pitch (see below).
    constexpr int rate = 48000;
    ShifterRun run (rate, 2);
    std::vector<std::vector<float>> audio (2, sine (330.0, rate, rate * 2));
    run.process (audio, 256, [] (size_t) { return 7.0f; });

    trillbug::test::SystemAllocationScope scope;
    run.process (audio, 256, [&run] (size_t position) {
        run.formantPreserve = (position / 4096) % 2 == 0 ? 0.0f : 1.0f;
        return 7.0f;
    });
    run.formantScale = 0.5f;
    EXPECT_EQ (scope.count(), 0u);
}

TEST (ShifterOnRubberBand, RepeatedPitchAutomationAllocatesNothing)
{
    // Rubber Band's resampler grows its filter state inside process() the first time a change of
    // pitch ratio needs a larger one; once the changes have been met, repeating them allocates
    // nothing. The third pass repeats the second's changes, including the jump back to the start.
    constexpr int rate = 48000;
    ShifterRun run (rate, 2);
    std::vector<std::vector<float>> audio (2, sine (330.0, rate, 512 * 8 * 49));
    const auto semitoneSteps = [] (size_t position) { return static_cast<float> ((position / (512 * 8)) % 49) - 24.0f; };

    size_t firstPass = 0, secondPass = 0;
    {
        trillbug::test::SystemAllocationScope scope;
        run.process (audio, 512, semitoneSteps);
        run.process (audio, 512, semitoneSteps);
        firstPass = scope.count();
    }
    {
        trillbug::test::SystemAllocationScope scope;
        run.process (audio, 512, semitoneSteps);
        secondPass = scope.count();
    }

    RecordProperty ("stretcherAllocationsOnFirstPasses", static_cast<int> (firstPass));
    EXPECT_EQ (secondPass, 0u) << firstPass << " allocations on the first two passes";
}
#endif
