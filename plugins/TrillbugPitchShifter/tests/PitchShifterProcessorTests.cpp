/*
 * Checks the whole processor from outside: parameters are set by id, signals go through in blocks,
 * and the output is compared with the input or measured. Timing tests place a note after silence
 * and look for its onset relative to the latency told to the host; the pitch test counts zero
 * crossings. Where the result should be exact, as on the dry path or after bad input, samples are
 * compared for equality. A fresh plug-in has to be prepared before it shifts anything, and one
 * test relies on the unprepared state.
 */
#include "dsp/ShifterControls.h"
#include "source/PluginProcessor.h"
#include "tests/support/PluginTestSupport.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace mg::test;

namespace
{
// Averages over whole periods between the first and last rising zero crossing at or after `from`.
// It suits signals that rise through zero once per period, such as a sine, and returns 0 when
// fewer than two crossings are found.
double measuredFrequency (const juce::AudioBuffer<float>& signal, int channel, int from, double sampleRate)
{
    const auto* x = signal.getReadPointer (channel);
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (int i = from + 1; i < signal.getNumSamples(); ++i)
    {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            // Places the crossing between the samples on a straight line: from -0.25 to 0.75 it
            // lies 0.25 of a sample after the first. The divisor cannot be 0, as one value is
            // negative and the other is not.
            const auto t = (i - 1) + static_cast<double> (x[i - 1] / (x[i - 1] - x[i]));
            if (first < 0.0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    // N crossings enclose N - 1 periods: 441 of them spread over 48000 samples at 48 kHz give 440
    // Hz.
    return crossings > 1 ? (crossings - 1) * sampleRate / (last - first) : 0.0;
}

/** Where the part of a signal at one frequency starts to be heard: where its amplitude first reaches
    a tenth (-20 dB) of its peak, less the lead a sudden start gets from the window. The amplitude
    comes from a demodulation over a window centred on each sample, which holds whole periods of every
    tone the test uses (so that they do not leak into each other). */
int onsetAt (const juce::AudioBuffer<float>& signal, double frequency, double sampleRate, int window)
{
    const auto* x = signal.getReadPointer (0);
    const auto length = static_cast<size_t> (signal.getNumSamples());
    // Running sums with a leading 0: entry i holds the sum of the first i products, so the sum
    // over a window of any length costs one subtraction.
    std::vector<double> re (length + 1, 0.0), im (length + 1, 0.0), amplitude (length, 0.0);
    for (size_t i = 0; i < length; ++i)
    {
        const auto phase = juce::MathConstants<double>::twoPi * frequency * static_cast<double> (i) / sampleRate;
        re[i + 1] = re[i] + x[i] * std::cos (phase);
        im[i + 1] = im[i] + x[i] * std::sin (phase);
    }

    // Centres closer than half a window to either end are left at amplitude 0, because their
    // window would reach outside the signal.
    const auto half = static_cast<size_t> (window / 2);
    // The hypotenuse removes the phase, so the result does not depend on where in its period the
    // tone starts. It is not scaled to a true level, which is enough for comparing with the peak.
    for (size_t centre = half; centre + half < length; ++centre)
        amplitude[centre] = std::hypot (re[centre + half] - re[centre - half], im[centre + half] - im[centre - half]);

    const auto peak = *std::max_element (amplitude.begin(), amplitude.end());
    const auto at = std::find_if (amplitude.begin(), amplitude.end(), [peak] (double a) { return a >= 0.1 * peak; });
    // A sudden tone fills a tenth of the window when the centre is still 0.4 windows ahead of its
    // start. With 2400 samples the threshold is met 960 samples early, and this adds them back.
    return static_cast<int> (at - amplitude.begin()) + static_cast<int> (0.4 * window);
}
} // namespace

// Pins ids, names, ranges, defaults and steps. The ids also key the saved state, so changing one
// would cut old sessions off from their value.
TEST (PitchShifterProcessor, ParameterTable)
{
    auto plugin = createPlugin();
    EXPECT_EQ (plugin->getName(), "Trillbug Pitch Shifter");
    expectParameters (*plugin, {
        { "pitch", "Pitch", -24.0f, 24.0f, 0.0f, 0.01f },
        { "formant", "Formant", -24.0f, 24.0f, 0.0f, 0.01f },
        { "formantLink", "Formant Link", 0.0f, 1.0f, 1.0f },
        { "filter", "Filter", -100.0f, 100.0f, 0.0f, 0.01f },
        { "drive", "Drive", 0.0f, 100.0f, 0.0f, 0.01f },
        { "trillbugMix", "Trillbug Mix", 0.0f, 100.0f, 100.0f, 0.01f },
    });
}

TEST (PitchShifterProcessor, OffTexts)
{
    auto plugin = createPlugin();
    auto* pitch = findParameter (*plugin, "pitch");
    ASSERT_NE (pitch, nullptr);

    struct Shown { float value; const char* text; };
    // The first two lie less than a hundredth from 0, one on each side, and must read the same as
    // 0 itself.
    for (const auto& c : { Shown { 0.005f, "OFF" }, Shown { -0.009f, "OFF" }, Shown { 0.0f, "OFF" },
                           Shown { 0.02f, "0.02" }, Shown { -12.0f, "-12.00" }, Shown { 24.0f, "24.00" } })
        EXPECT_EQ (TrillbugPitchShifterAudioProcessor::offText (c.value, 0), c.text) << c.value;

    struct Read { const char* text; float value; };
    // "off" misses the exact match and is read as a number instead; like "nan" it has to end up as
    // 0.
    for (const auto& c : { Read { "OFF", 0.0f }, Read { "off", 0.0f }, Read { "3.5", 3.5f }, Read { "-7", -7.0f }, Read { "nan", 0.0f } })
        EXPECT_EQ (TrillbugPitchShifterAudioProcessor::offTextValue (c.text), c.value) << c.text;

    // Goes through the parameter object, which proves that the off texts are attached to it and
    // not merely correct on their own.
    for (const auto* id : { "formant", "filter" })
        EXPECT_EQ (findParameter (*plugin, id)->getText (findParameter (*plugin, id)->getValue(), 10), "OFF") << id;
    // Normalised 0.5 is 50 on the 0 to 100 range, shown as a plain number.
    EXPECT_EQ (findParameter (*plugin, "drive")->getText (0.5f, 10), "50.00");
}

TEST (PitchShifterProcessor, PitchSplitsIntoOctavesSemitonesAndCents)
{
    // All parts carry the sign of the pitch: -13.25 is one octave, one semitone and 25 cents down,
    // not two octaves down and some way up again. 11.99 checks that a value just under an octave
    // is not rounded up into it.
    struct Case { float pitch, octaves, semitones, cents; };
    const Case cases[] = {
        { 7.5f, 0, 7, 50 }, { -13.25f, -1, -1, -25 }, { 24.0f, 2, 0, 0 }, { -24.0f, -2, 0, 0 },
        { 12.0f, 1, 0, 0 }, { -12.0f, -1, 0, 0 }, { 11.99f, 0, 11, 99 }, { 0.0f, 0, 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto controls = ShifterControls::from (c.pitch, c.pitch, 1.0f);
        EXPECT_EQ (controls.octaves, c.octaves) << c.pitch;
        EXPECT_EQ (controls.semitones, c.semitones) << c.pitch;
        // Values such as 11.99 have no exact float form, so the cents left over get a small
        // tolerance, while the whole parts must match exactly.
        EXPECT_NEAR (controls.cents, c.cents, 0.01f) << c.pitch;
        EXPECT_EQ (controls.formantScale, 1.0f) << "linked: formant equals pitch";
        EXPECT_EQ (controls.formantPreserve, 0.0f);
    }

    const auto unlinked = ShifterControls::from (12.0f, 0.0f, 0.0f);
    EXPECT_EQ (unlinked.formantPreserve, 1.0f);
    // The scale is the formant relative to the pitch: 0 against 12 semitones is 2^(-12/12) = 0.5.
    EXPECT_FLOAT_EQ (unlinked.formantScale, 0.5f);
}

TEST (PitchShifterProcessor, ANoteArrivesAtTheReportedLatencyAtEveryRate)
{
    // One instance prepared in turn at rates across the stretcher's bands of window sizes, and back
    // at the first: after each preparation a note (440 Hz and three harmonics) after silence, shifted
    // an octave down and up, is first heard (a tenth of its peak) within 2 ms of the latency the host
    // is told, averaged over four places against the stretcher's hop grid. Before any preparation the host is
    // told the latency of the usual rate.
    auto plugin = createPlugin();
    const auto latencyBeforePreparation = plugin->getLatencySamples();

    // 44100 comes first and last, so a setting left over from another rate would show up on the
    // way back.
    for (const double rate : { 44100.0, 22050.0, 32000.0, 88200.0, 176400.0, 44100.0 })
    {
        for (const float pitch : { -12.0f, 12.0f })
        {
            setParameter (*plugin, "pitch", pitch);
            setParameter (*plugin, "formant", pitch);
            double lateness = 0.0;
            int latency = 0;
            for (const int place : { 0, 1293, 2586, 3879 })
            {
                // Preparing again for each place starts every note from a new engine, with nothing
                // of the previous one left in it.
                prepare (*plugin, rate, 512);
                latency = plugin->getLatencySamples();

                const auto start = static_cast<int> (rate / 20.0) + 137 + place, burst = static_cast<int> (rate / 4.0);
                // Leaves room for the note to come out whole after the latency, and a quarter of a
                // second more.
                juce::AudioBuffer<float> signal (2, start + latency + burst + static_cast<int> (rate / 4.0));
                signal.clear();
                // The levels fall as 0.3, 0.15, 0.1 and 0.075, so the four tones together stay
                // below full scale at 0.625.
                for (int harmonic = 1; harmonic <= 4; ++harmonic)
                    for (int c = 0; c < 2; ++c)
                        signal.addFrom (c, start, sineSignal (1, burst, 440.0 * harmonic, rate, 0.3f / static_cast<float> (harmonic)), 0, 0, burst);
                processInBlocks (*plugin, signal, 512);

                const auto* out = signal.getReadPointer (0);
                // The search opens a fifth of a second before the expected arrival, so that a note
                // coming too early is found as well and counts as negative lateness.
                const auto from = start + latency - static_cast<int> (rate / 5.0);
                // Compares magnitudes but returns the signed sample, hence the `std::abs` around
                // `peakLevel` below.
                const auto peakLevel = *std::max_element (out + from, out + signal.getNumSamples(), [] (float a, float b) { return std::abs (a) < std::abs (b); });
                const auto onset = std::find_if (out + from, out + signal.getNumSamples(), [&] (float s) { return std::abs (s) >= 0.1f * std::abs (peakLevel); }) - out;
                // The divisor is the number of places in the list above; both must change
                // together.
                lateness += static_cast<double> (onset - start - latency) / 4.0;
            }
            if (rate == 44100.0)
            {
                EXPECT_EQ (latency, latencyBeforePreparation);
            }
            // Converts samples to milliseconds: at 44.1 kHz the 2 ms allowed are about 88 samples.
            EXPECT_NEAR (1000.0 * lateness / rate, 0.0, 2.0) << rate << " Hz, pitch " << pitch << ", latency " << latency;
        }
    }
}

TEST (PitchShifterProcessor, DryPathAndBypassAreDelayedByTheLatency)
{
    for (const double rate : { 48000.0, 96000.0 })
    {
        auto plugin = createPlugin();
        prepare (*plugin, rate, 512);
        // At mix 0 only the dry signal is left in the output.
        setParameter (*plugin, "trillbugMix", 0.0f);
        const auto latency = plugin->getLatencySamples();

        // Noise makes a delay that is off by a single sample fail at once. The length leaves 2048
        // samples to compare after the latency.
        const auto input = noiseSignal (2, latency + 2048, 0.5f, 9);
        auto output = input;
        processInBlocks (*plugin, output, 512);

        // Starts at the latency, since what comes out earlier was not part of this input.
        for (int c = 0; c < 2; ++c)
            for (int i = latency; i < output.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (c, i), input.getSample (c, i - latency)) << rate << " " << c << " " << i;

        // Must not be longer than the latency: the check below reads the input from sample 2048
        // on, and only `latency` samples remain there.
        auto bypassed = noiseSignal (2, 600, 0.5f, 10);
        const auto before = output;
        juce::MidiBuffer midi;
        plugin->processBlockBypassed (bypassed, midi);
        // The bypass continues the same dry line: its output is the input of `latency` samples ago.
        for (int i = 0; i < 600; ++i)
            ASSERT_EQ (bypassed.getSample (0, i), input.getSample (0, input.getNumSamples() - latency + i)) << rate << " " << i;
    }
}

TEST (PitchShifterProcessor, AtHalfMixANoteComesOutOnceNotTwice)
{
    // A 440 Hz note after silence, shifted an octave down and up, at mix 50 %: the dry note and the
    // shifted one start together, at the latency the host is told.
    constexpr double rate = 48000.0;
    for (const float pitch : { -12.0f, 12.0f })
    {
        auto plugin = createPlugin();
        prepare (*plugin, rate, 512);
        setParameter (*plugin, "pitch", pitch);
        setParameter (*plugin, "formant", pitch);
        setParameter (*plugin, "trillbugMix", 50.0f);
        const auto latency = plugin->getLatencySamples();

        // At 48 kHz the note lasts 0.6 s and is followed by 0.1 s of silence.
        constexpr int start = 2537, burst = 28800;
        juce::AudioBuffer<float> signal (2, start + latency + burst + 4800);
        signal.clear();
        const auto note = sineSignal (2, burst, 440.0, rate);
        for (int c = 0; c < 2; ++c)
            signal.copyFrom (c, start, note, c, 0, burst);
        processInBlocks (*plugin, signal, 512);

        // 220 Hz for -12 and 880 Hz for 12, both apart from the dry 440 Hz, so each part of the
        // mix can be timed by itself.
        const auto shifted = 440.0 * std::pow (2.0, pitch / 12.0);
        const auto window = static_cast<int> (rate / 20.0); // 11, 22 and 44 periods of 220, 440 and 880 Hz
        const auto tolerance = static_cast<int> (0.002 * rate);
        // If the dry path were not delayed, this onset would come a whole latency too early while
        // the shifted one stayed right.
        EXPECT_NEAR (onsetAt (signal, 440.0, rate, window), start + latency, tolerance) << "dry, pitch " << pitch;
        EXPECT_NEAR (onsetAt (signal, shifted, rate, window), start + latency, tolerance) << "shifted, pitch " << pitch;
    }
}

TEST (PitchShifterProcessor, ShiftedSineComesOutAtThePitch)
{
    constexpr double rate = 48000.0;
    for (const float pitch : { 12.0f, -5.0f })
    {
        auto plugin = createPlugin();
        prepare (*plugin, rate, 512);
        setParameter (*plugin, "pitch", pitch);
        setParameter (*plugin, "formant", pitch);

        // One second beyond the first 8192 samples; only the last half second is measured, after
        // the start of the output has passed.
        auto signal = sineSignal (2, 8192 + 48000, 440.0, rate);
        processInBlocks (*plugin, signal, 512);

        const auto expected = 440.0 * std::pow (2.0, pitch / 12.0);
        // The error is in cents, so the limit is equally strict at every pitch: 5 cents are about
        // 2.5 Hz at 880 Hz.
        for (int c = 0; c < 2; ++c)
            EXPECT_NEAR (1200.0 * std::log2 (measuredFrequency (signal, c, signal.getNumSamples() - 24000, rate) / expected), 0.0, 5.0)
                << "pitch " << pitch << ", channel " << c;
    }
}

TEST (PitchShifterProcessor, ProcessingBeforePreparationPassesAudioThrough)
{
    auto plugin = createPlugin();
    const auto input = noiseSignal (2, 256);
    auto buffer = input;
    juce::MidiBuffer midi;
    // Without a preparation there is no engine, so both calls in turn must leave the same buffer
    // unchanged.
    plugin->processBlock (buffer, midi);
    plugin->processBlockBypassed (buffer, midi);

    for (int i = 0; i < 256; ++i)
        ASSERT_EQ (buffer.getSample (1, i), input.getSample (1, i)) << i;
}

TEST (PitchShifterProcessor, NonFiniteInputSamplesAreTakenAsSilence)
{
    // One bad sample from the host, while processing or while bypassed, must neither reach the
    // stretcher nor stay in any filter: the output is exactly what the same input with a 0 in its
    // place gives, drive and filter on or off.
    constexpr double rate = 48000.0;
    constexpr int block = 512;
    const float badSamples[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity() };
    struct Settings { float drive, filter; bool firstBlockBypassed; };
    // Covers the filter to both sides, with and without drive, and a bad sample that enters
    // through the bypass and could come out of the dry line later.
    const Settings settingsTable[] = { { 0.0f, 0.0f, false }, { 40.0f, -30.0f, false }, { 0.0f, 30.0f, false },
                                       { 0.0f, 30.0f, true }, { 40.0f, -30.0f, true } };

    for (const auto& settings : settingsTable)
    {
        for (const auto bad : badSamples)
        {
            juce::AudioBuffer<float> outputs[2];
            // Run 0 gets the bad samples and run 1 gets zeros in the same places; everything else
            // is equal, so any difference comes from the bad values.
            for (int k = 0; k < 2; ++k)
            {
                auto plugin = createPlugin();
                prepare (*plugin, rate, block);
                setParameter (*plugin, "drive", settings.drive);
                setParameter (*plugin, "filter", settings.filter);

                auto& signal = outputs[k];
                signal = noiseSignal (2, 8192 + 24000, 0.5f, 11);
                // Positions 300 and 301 lie inside the first block of 512, which is the one that
                // may be bypassed. They differ per channel, so a channel mix-up would show.
                signal.setSample (0, 300, k == 0 ? bad : 0.0f);
                signal.setSample (1, 301, k == 0 ? bad : 0.0f);

                auto start = 0;
                if (settings.firstBlockBypassed)
                {
                    // Refers to the memory of `signal` without copying, so the results are written
                    // back into it.
                    juce::AudioBuffer<float> first (signal.getArrayOfWritePointers(), 2, 0, block);
                    juce::MidiBuffer midi;
                    plugin->processBlockBypassed (first, midi);
                    start = block;
                }
                juce::AudioBuffer<float> rest (signal.getArrayOfWritePointers(), 2, start, signal.getNumSamples() - start);
                processInBlocks (*plugin, rest, block);
            }

            const auto where = juce::String (bad) + " drive " + juce::String (settings.drive) + " filter "
                             + juce::String (settings.filter) + (settings.firstBlockBypassed ? " bypassed" : "");
            // Checked before the comparison because two equal infinities would pass as equal
            // samples.
            ASSERT_TRUE (allFinite (outputs[0])) << where;
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < outputs[0].getNumSamples(); ++i)
                    ASSERT_EQ (outputs[0].getSample (c, i), outputs[1].getSample (c, i)) << where << " " << c << " " << i;
        }
    }
}
