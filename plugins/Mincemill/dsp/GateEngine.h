#pragma once

#include "frame/dsp/NoteLengths.h"
#include "frame/dsp/RelaxedAtomic.h"
#include <array>
#include <juce_audio_basics/juce_audio_basics.h>

/** One linear fade of fixed duration: returns `start` at its first step, moves towards `target`
    over `seconds` and returns `target` from then on, until it is reset. */
struct FadeRamp
{
    float sampleRate = 44100.0f;
    float seconds = 0.01f;
    int counter = 0;
    bool done = false;

    void reset() noexcept;

    /** The fade's length in whole samples at its sample rate (441 at 44.1 kHz). */
    int length() const noexcept;

    /** One step of the fade from start to target. */
    float process (float start, float target) noexcept;
};

/** The rhythmic gate. While the host plays, the signal is cut into cycles of one note value at the
    host's tempo: the first half of each cycle passes (after a 10 ms fade-in), the second half is
    silenced (after a 10 ms fade-out). Cycles are counted in samples from the first playing sample
    and run freely. Each cycle is a whole number of samples; the fraction of a sample by which its
    exact length exceeds that is carried into the next cycle, which is one sample longer whenever the
    fractions add up to one, so the cycles keep the tempo's beat however long the host plays. While
    the host is stopped the signal passes unchanged and the gate waits at the start of a cycle. A
    new tempo or note value takes effect at the next cycle start.

    Even channels share one pair of fades and odd channels the other, so both channels of a stereo
    signal follow the same envelope. */
class GateEngine
{
public:
    GateEngine();

    void prepare (double newSampleRate);

    /** Begins the first cycle of a new run: its length from the stored tempo and the current note
        value, with no fraction carried from earlier cycles. */
    void reset() noexcept;

    /** Gates the buffer in place. `hostBpm` is the host's tempo for this block; a tempo that is not
        finite, not above 0, or so fast that a cycle would be shorter than one sample counts as
        120 bpm. */
    void process (juce::AudioBuffer<float>& buffer, double hostBpm, bool isPlaying) noexcept;

    static constexpr double fallbackBpm = 120.0;

    // The note value, written by the processor's parameter update on any thread: an index into the
    // suite's note-length table, read only when a cycle begins.
    mg::RelaxedAtomic<int> rateIndex { 10 };

private:
    /** Begins the next cycle of a run, with the fraction the cycles so far left over. */
    void beginCycle() noexcept;

    /** The cycle length in samples, unrounded; not finite or out of range for unusable tempos. */
    double exactPeriod (double tempo, int index) const noexcept;
    bool givesUsablePeriod (double tempo, int index) const noexcept;
    double usableTempo (double tempo, int index) const noexcept;
    int currentRateIndex() const noexcept;

    float sampleRate = 44100.0f;
    double bpm = fallbackBpm;
    int period = 44100;
    int position = 0;
    double carriedFraction = 0.0;   // in [0, 1): how far the run's whole cycles lag its exact ones
    FadeRamp fadeInLeft, fadeInRight, fadeOutLeft, fadeOutRight;
    std::array<double, mg::NoteLengths::count> noteLengths {};
};
