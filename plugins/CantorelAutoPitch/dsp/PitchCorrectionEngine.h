#pragma once

#include "BiquadCascade.h"
#include "NoteTable.h"
#include "PitchDetector.h"
#include "frame/dsp/RelaxedAtomic.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>

// Pulls the pitch of a monophonic voice towards the nearest allowed note. The input is written into a
// delay line and read back by a fractional read pointer whose speed is the (smoothed) ratio between
// the nearest allowed note and the detected pitch. The lag between the pointers is held within about
// one period plus the look-ahead: the read pointer jumps one detected period back when it would catch
// up with the write pointer, and one period on as soon as it falls further behind (or, where that
// bound does not fit in the ring, when the write pointer is about to lap it). Every jump crossfades
// from the old read position to the new one over a few milliseconds. Detection runs on a
// band-limited copy of the input kept at a quarter of the sample rate.
//
// prepare() and process() belong to the audio thread. The note flags and the smoothing time may be
// written from any thread; process() picks them up at the start of its next block.
class PitchCorrectionEngine
{
public:
    static constexpr int bufferSize = 4096;
    static constexpr int decimation = 4;
    static constexpr int analysisSize = bufferSize / decimation;
    static constexpr int hopSize = 40;
    static constexpr int lookAhead = 512;
    static constexpr int filterOrder = 6;
    static constexpr float gateLevel = 0.15f;
    static constexpr float minFrequency = 50.0f;
    static constexpr float maxFrequency = 2756.0f;
    static constexpr float maxSmoothingSeconds = 0.2f;
    static constexpr float defaultSmoothingSeconds = 0.2f * maxSmoothingSeconds;
    static constexpr float crossfadeSeconds = 0.003f;
    static constexpr int maxFadingTaps = 6;

    PitchCorrectionEngine();

    void prepare (double newSampleRate);

    // Corrects channel 0 in place; other channels are left alone.
    void process (juce::AudioBuffer<float>& buffer) noexcept;

    // Smoothing amount in per cent of maxSmoothingSeconds. A changed ramp length ends the running
    // ramp at the start of the next block; an unchanged one leaves it gliding.
    void setSmoothing (float percent) noexcept;

    void setNoteEnabled (int pitchClass, bool enabled) noexcept;
    bool isNoteEnabled (int pitchClass) const noexcept;

    float getSampleRate() const noexcept { return sampleRate; }
    int getRampLength() const noexcept { return rampLength; }
    float getCurrentPitch() const noexcept { return currentPitch; }
    float getRatio() const noexcept { return ratio.getCurrentValue(); }
    float getTargetRatio() const noexcept { return ratio.getTargetValue(); }
    float getDetectorSampleRate() const noexcept { return detector.getSampleRate(); }
    const juce::dsp::IIR::Coefficients<float>& getHighPassSection (int i) const { return *highPassSections[i]; }
    const juce::dsp::IIR::Coefficients<float>& getLowPassSection (int i) const { return *lowPassSections[i]; }

private:
    void filterAndDecimate (float sample) noexcept;
    float detectPitch() noexcept;
    void followPitch() noexcept;
    void advancePointers() noexcept;
    void jump (float distance) noexcept;
    float readFadingTaps (const float* delay, float mainSample) const noexcept;
    void advanceFadingTaps (float r) noexcept;
    float lagOf (float position) const noexcept;

    mg::RelaxedAtomic<float> sampleRate { 44100.0f };
    std::array<mg::RelaxedAtomic<bool>, NoteTable::notesPerOctave> noteEnabled;
    PitchDetector detector { (size_t) analysisSize };
    NoteTable noteTable;

    juce::AudioBuffer<float> delayBuffer;
    juce::AudioBuffer<float> analysisBuffer;   // ring of the band-limited input, indexed by writePosition / 4, held twice
    float writePosition = 0.0f;
    float readPosition = 0.0f;

    float latestEstimate = 0.0f;
    const float semitoneRatio = (float) std::pow (2.0, 1.0 / 12.0);
    static constexpr int unitStep = 1;

    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> ratio { 1.0f };
    mg::RelaxedAtomic<int> rampLength { 0 };
    mg::RelaxedAtomic<bool> resetRequested { false };

    float currentPitch = -1.0f;
    float targetRatio = 1.0f; // the ratio currentPitch asks for under the current allowed list
    float jumpPeriod = 0.0f;  // one detected period in samples, the read pointer's jump
    int samplesSinceLoud = bufferSize; // writes since the delay line last took a sample above gateLevel
    int hopCounter = 0;

    // Read positions left by recent jumps, each fading out linearly over crossfadeLength samples
    // while the main read position takes over the rest of the gain.
    struct FadingTap
    {
        float position;
        float gain;
        float step;
    };

    std::array<FadingTap, maxFadingTaps> fadingTaps {};
    int numFadingTaps = 0;
    int crossfadeLength = 1;

    NoteTable::AllowedList allowedList {};
    std::array<bool, NoteTable::notesPerOctave> allowedFlags {}; // the note flags allowedList was built from
    int allowedCount = -1;                                       // -1: not built yet

    BiquadCascade<2 * (filterOrder / 2)> bandLimit; // the high-pass sections, then the low-pass ones
    juce::ReferenceCountedArray<juce::dsp::IIR::Coefficients<float>> highPassSections;
    juce::ReferenceCountedArray<juce::dsp::IIR::Coefficients<float>> lowPassSections;
};
