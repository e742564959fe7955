#pragma once

#include "frame/dsp/RelaxedAtomic.h"
#include "frame/dsp/SmoothedTarget.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <array>

/** The vibrato's processing: every channel is written into a ring of one second plus one block and
    read back at a delay that a sine oscillator sweeps between 0 and the depth, so the pitch of the
    delayed signal rises and falls. The rate is free, in Hz, or one cycle per note length at the
    host's tempo. All channels share the read position, the oscillator and the write position.
    The oscillator's phase and step are kept in double precision, so that a synchronised sweep
    keeps the note length however long the song plays (single-precision rounding of every step
    moved it off the beat by tens of milliseconds within minutes).

    The depth, the mix and the free rate glide over 20 ms, one step per sample frame, so a depth
    change moves the read position continuously; a value set before prepare() is where the engine
    starts. */
struct VibratoEngine
{
    static constexpr int numNotes = 19;     // "1/64 T" to "1 BAR"
    static constexpr float minRateHz = 0.01f, maxRateHz = 50.0f;

    VibratoEngine();

    /** Sizes and clears the ring, restarts the oscillator at phase 0 and the write position at 0, and
        ends running glides at their targets. */
    void prepare (double newSampleRate, int maximumBlockSize, int numChannels);

    /** One oscillator cycle per note length of "speedSynced" at this tempo (120 bpm when it is not above 0). */
    double noteRateHz (double bpm) const noexcept;

    /** Processes the block in place. Before prepare() (an empty ring) the audio passes unchanged;
        channels beyond the prepared ones are left as they are. */
    void process (juce::AudioBuffer<float>& buffer, double bpm) noexcept;

    float sampleRate = 44100.0f;

    // Parameter values, written by the parameter update on any thread.
    mg::SmoothedTarget depthMs { 10.0f };
    mg::RelaxedAtomic<float> syncValue { 1.0f };
    mg::SmoothedTarget speedHz { 1.0f };
    mg::RelaxedAtomic<float> syncedIndex { 13.0f };
    mg::SmoothedTarget mixPercent { 100.0f };

    juce::AudioBuffer<float> delayBuffer;
    int writePos = 0;
    int bufferLength = 0;
    double phase = 0.0;     // radians
    std::array<double, numNotes> noteBeats {};
};
