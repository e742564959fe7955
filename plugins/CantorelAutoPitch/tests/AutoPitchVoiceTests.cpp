#include "source/Parameters.h"
#include "source/PluginProcessor.h"
#include "tests/dsp/TestSignals.h"
#include "tests/support/PluginTestSupport.h"

#include <thread>

// What a singer sends, through the processor as a user sets it up: every note allowed, Smooth 0.

using namespace mg::test;
using cantorel::test::centsBetween;
using cantorel::test::measureFrequency;
using cantorel::test::twoPi;

namespace
{
constexpr double testRates[] { 44100.0, 48000.0, 96000.0 };

std::vector<float> corrected (const std::vector<float>& input, double sampleRate)
{
    auto plugin = createProcessor<CantorelAutoPitchAudioProcessor>();
    prepare (*plugin, sampleRate, 512, Layout { 1, 1 });
    setParameter (*plugin, CantorelAutoPitchParameters::smoothID, 0.0f);

    juce::AudioBuffer<float> buffer (1, (int) input.size());
    buffer.copyFrom (0, 0, input.data(), (int) input.size());
    processInBlocks (*plugin, buffer, 512);
    return { buffer.getReadPointer (0), buffer.getReadPointer (0) + buffer.getNumSamples() };
}

// Runs job (index) for every index in [0, count) side by side; each is seconds of audio.
template <typename Job>
void runSideBySide (size_t count, Job job)
{
    std::vector<std::thread> workers;

    for (size_t i = 0; i < count; ++i)
        workers.emplace_back ([&job, i] { job (i); });

    for (auto& worker : workers)
        worker.join();
}

double nearestNote (double frequency)
{
    return 440.0 * std::pow (2.0, std::round (12.0 * std::log2 (frequency / 440.0)) / 12.0);
}

// Peak level in dBFS above 4 kHz (a tenth-order Butterworth high-pass), from startSample on.
double levelAbove4kHz (const std::vector<float>& signal, double sampleRate, size_t startSample)
{
    auto sections = juce::dsp::FilterDesign<double>::designIIRHighpassHighOrderButterworthMethod (4000.0, sampleRate, 10);
    std::vector<juce::dsp::IIR::Filter<double>> filters;

    for (auto& section : sections)
        filters.emplace_back (section);

    double highest = 0.0;

    for (size_t n = 0; n < signal.size(); ++n)
    {
        double x = signal[n];

        for (auto& filter : filters)
            x = filter.processSample (x);

        if (n >= startSample)
            highest = std::max (highest, std::abs (x));
    }

    return 20.0 * std::log10 (highest + 1.0e-30);
}

// Where each note of a train shows in a signal, and the longest run of exact zeros inside it.
struct NoteSpan
{
    size_t start = 0, end = 0;  // first and one past the last non-zero sample
    size_t longestSilence = 0;  // from skip samples after start on
};

NoteSpan findNote (const std::vector<float>& signal, size_t from, size_t to, size_t skip)
{
    NoteSpan span;

    while (from < to && signal[from] == 0.0f)
        ++from;

    span.start = span.end = from;

    for (size_t n = from; n < to; ++n)
        if (signal[n] != 0.0f)
            span.end = n + 1;

    size_t run = 0;

    for (size_t n = span.start + skip; n < span.end; ++n)
    {
        run = signal[n] == 0.0f ? run + 1 : 0;
        span.longestSilence = std::max (span.longestSilence, run);
    }

    return span;
}
} // namespace

TEST (AutoPitchVoice, NotesAfterSilenceStayWholeAndInTime)
{
    // Eight notes of half a second, each after a quarter second of silence, 30 cents off their notes
    // (sharp and flat in turn, so the read pointer runs both ways).
    const int notes[] { 57, 60, 64, 59, 62, 67, 65, 69 };

    runSideBySide (std::size (testRates), [&] (size_t r)
    {
        const double rate = testRates[r];
        const auto silence = (size_t) (0.25 * rate), toneLength = (size_t) (0.5 * rate);
        std::vector<float> input;
        std::vector<double> periods;

        for (size_t i = 0; i < std::size (notes); ++i)
        {
            const double cents = i % 2 == 0 ? 30.0 : -30.0;
            const double frequency = 440.0 * std::pow (2.0, (notes[i] - 69 + cents / 100.0) / 12.0);
            periods.push_back (rate / frequency);
            input.resize (input.size() + silence, 0.0f);

            for (size_t n = 0; n < toneLength; ++n)
                input.push_back (0.5f * (float) std::sin (twoPi * frequency * (double) n / rate));
        }

        input.resize (input.size() + silence, 0.0f);
        const auto output = corrected (input, rate);
        const double longestPeriod = *std::max_element (periods.begin(), periods.end());

        for (size_t i = 0; i < std::size (notes); ++i)
        {
            const size_t from = i * (silence + toneLength) + silence, to = from + toneLength + silence;
            const auto in = findNote (input, from, to, 0);
            const auto out = findNote (output, from, to, (size_t) (0.01 * rate));
            const auto where = "note " + std::to_string (i) + " at " + std::to_string ((int) rate) + " Hz";

            EXPECT_LE (out.longestSilence, (size_t) (0.002 * rate)) << where;
            EXPECT_GE (out.end, in.end) << where;
            EXPECT_LE ((double) (out.end - in.end), periods[i] + 512.0) << where;
            // The lag a note starts with is the one the silence before it ended with.
            EXPECT_LE ((double) (out.start - in.start), longestPeriod + 512.0) << where;
        }
    });
}

TEST (AutoPitchVoice, SteadyTonesLandInTuneWithoutClicks)
{
    // 30 cents sharp of E2, C3, F#3, A3, A4 and A#5, at -6 dBFS: three seconds each, measured over
    // the last two (the pitch) and after the first (content above 4 kHz, where a sine has none).
    const double frequencies[] { 83.85, 133.1, 188.2, 223.9, 447.7, 948.6 };

    struct Case
    {
        double frequency, sampleRate;
        double cents = 0.0, highBand = 0.0;
    };

    std::vector<Case> cases;

    for (double rate : testRates)
        for (double frequency : frequencies)
            cases.push_back ({ frequency, rate });

    runSideBySide (cases.size(), [&] (size_t i)
    {
        auto& c = cases[i];
        const auto input = cantorel::test::makeSine (c.frequency, c.sampleRate, (int) (3.0 * c.sampleRate));
        const auto output = corrected (input, c.sampleRate);
        const auto lastTwoSeconds = (size_t) (1.0 * c.sampleRate);
        c.cents = centsBetween (measureFrequency (output.data() + lastTwoSeconds, (int) (output.size() - lastTwoSeconds), c.sampleRate),
                                nearestNote (c.frequency));
        c.highBand = levelAbove4kHz (output, c.sampleRate, lastTwoSeconds);
    });

    for (const auto& c : cases)
    {
        EXPECT_NEAR (c.cents, 0.0, 1.0) << c.frequency << " Hz at " << c.sampleRate << " Hz";
        EXPECT_LT (c.highBand, -70.0) << c.frequency << " Hz at " << c.sampleRate << " Hz";
    }
}

TEST (AutoPitchVoice, ASungPhraseHasNoDropoutsOrClicks)
{
    // Four phrases after silence, each scooping up a semitone into a pitch 35 cents off its note and
    // then holding it with a 5.5 Hz vibrato of 25 cents; eight harmonics falling off as 1/k,
    // everything below 2 kHz, with 10 ms fades at both ends.
    const double targets[] { 196.0 * 1.0204, 233.08 / 1.0204, 164.81 * 1.0204, 246.94 / 1.0204 };

    runSideBySide (std::size (testRates), [&] (size_t r)
    {
        const double rate = testRates[r];
        const auto silence = (size_t) (0.2 * rate), phraseLength = (size_t) (0.8 * rate);
        const double fade = 0.01 * rate;
        std::vector<float> input;

        for (double target : targets)
        {
            input.resize (input.size() + silence, 0.0f);
            double phase = 0.0;

            for (size_t n = 0; n < phraseLength; ++n)
            {
                const double t = (double) n / rate;
                const double scoop = t < 0.15 ? -1.0 + t / 0.15 : 0.0;
                const double vibrato = t < 0.15 ? 0.0 : 0.25 * std::sin (twoPi * 5.5 * (t - 0.15));
                const double f0 = target * std::pow (2.0, (scoop + vibrato) / 12.0);
                phase += twoPi * f0 / rate;
                double x = 0.0;

                for (int k = 1; k <= 8; ++k)
                    x += std::sin (k * phase) / k;

                const double edge = std::min ({ 1.0, (double) n / fade, (double) (phraseLength - n) / fade });
                input.push_back ((float) (0.25 * x * 0.5 * (1.0 - std::cos (juce::MathConstants<double>::pi * edge))));
            }
        }

        input.resize (input.size() + silence, 0.0f);
        const auto output = corrected (input, rate);
        const auto where = std::to_string ((int) rate) + " Hz";

        for (size_t i = 0; i < std::size (targets); ++i)
        {
            const size_t from = i * (silence + phraseLength) + silence;
            const auto out = findNote (output, from, from + phraseLength + silence, (size_t) (0.01 * rate));
            EXPECT_LE (out.longestSilence, (size_t) (0.002 * rate)) << where << ", phrase " << i;
        }

        // The input has nothing above -85 dBFS there; jumps without a crossfade leave about -30.
        EXPECT_LT (levelAbove4kHz (output, rate, 0), -50.0) << where;
    });
}
