#pragma once

#include "dsp/PitchStretcher.h"
#include "dsp/RingBuffer.h"
#include "dsp/ShifterDiagnostics.h"
#include "dsp/SplicingDelay.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

/** Real-time pitch and formant shifter around a stretcher (Rubber Band's R3 engine in the plug-in).

    It primes the stretcher with `latencyReserve` samples of silence when it is made and from then on
    returns exactly as many samples as it is given, `latency` samples behind the input. Each block is
    fed to the stretcher in chunks of at most `chunkSize` samples and the stretcher's output travels
    through one ring per channel. The reserve is 8192 samples up to 48 kHz; above that it grows with
    the stretcher's start delay and input needs, so that the output never runs dry.

    How late the stretcher's output comes depends on the pitch scale (later when shifting down). A
    delay after the rings holds the output back by the rest, so that at every pitch scale from a
    quarter to 4 it leaves the engine `latency` samples behind the input. When the pitch moves, that
    delay takes its new length by a crossfade of a few milliseconds, at the moment the first output
    the stretcher makes at the new pitch scale would leave through it (what the rings and the
    stretcher hold until then was made at the old one): the pitch steps from the old scale to the
    new one and never bends away on the way.

    At a pitch scale of exactly 1 with the formant left as it is, the stretcher would give back its
    input: there the engine gives the input itself, held back by `latency`, and the stretcher's output
    is heard only away from it. The same crossfade, at the same moment, leaves or takes up the
    stretcher's output. (Rubber Band, once its ratio is 1, turns its phases back onto its input's band
    by band, from the top down over about forty hops: a steady tone it had shifted would bend as its
    band turns, up to a semitone about a quarter of a second after the return was heard.)

    Before each runBlock the caller points `inputs`, `outputs` (which may equal `inputs`) and the five
    control ports at its own data; the ports are read only during runBlock. Nothing allocates after
    construction. Faults are recorded in a diagnostics log, once for each run of chunks in which they
    occur, and processing goes on; nothing is printed while processing. Their single lines reach the
    standard error stream when the log is drained (drainDiagnostics, or the owner of a shared log). */
class RubberBandR3PitchShifter
{
public:
    /** Records into `log` when given (it must outlive the engine), else into a log of its own. */
    RubberBandR3PitchShifter (int sampleRate, std::size_t channelCount, ShifterDiagnostics* log = nullptr);

    /** For the tests: runs on the given stretcher, made for the same rate and channel count. */
    RubberBandR3PitchShifter (std::unique_ptr<PitchStretcher> stretcherToUse, int sampleRate, std::size_t channelCount,
                              ShifterDiagnostics* log = nullptr);

    ~RubberBandR3PitchShifter();

    RubberBandR3PitchShifter (const RubberBandR3PitchShifter&) = delete;
    RubberBandR3PitchShifter& operator= (const RubberBandR3PitchShifter&) = delete;

    /** Shifts n samples of every channel from `inputs` into `outputs`. */
    void runBlock (std::uint32_t n);

    /** The reserve for a rate, from the stretcher's start delay and required input at pitch 1. */
    static std::size_t reserveFor (int sampleRate, std::size_t startDelay, std::size_t samplesRequired);

    /** The latency of an engine on Rubber Band at a rate up to 48 kHz, where the reserve is fixed. */
    static std::size_t latencyUpTo48kHz (int sampleRate);

    /** The pitch scales whose delays the latency covers: two octaves down and up. */
    static constexpr double lowestPitchScale = 0.25, highestPitchScale = 4.0;

    /** Hands the lines of the recorded diagnostics to `sink (const char*)`; never on the audio thread. */
    template <typename Sink>
    std::size_t drainDiagnostics (Sink&& sink) { return diagnostics.drain (std::forward<Sink> (sink)); }

    /** Prints the recorded diagnostics on the standard error stream; never on the audio thread. */
    std::size_t drainDiagnostics() { return diagnostics.drainToStandardError(); }

    static constexpr std::size_t chunkSize = 1024;

    /** Samples of silence primed into the stretcher. */
    const std::size_t latencyReserve;
    /** The stretcher's extra delay at the lowest pitch scale; at least 0. */
    const std::size_t longestShiftDelay;
    /** The engine's latency: the reserve and the longest shift delay. */
    const std::size_t latency;
    const std::size_t ringSize;
    const int sampleRate;
    const std::size_t channelCount;

    std::vector<const float*> inputs;  // channelCount entries, null until set
    std::vector<float*> outputs;       // channelCount entries, null until set

    const float* centsPort = nullptr;           // -100 ... 100
    const float* semitonesPort = nullptr;       // -12 ... 12
    const float* octavesPort = nullptr;         // -2 ... 2
    const float* formantScalePort = nullptr;    // formant scale factor, 0 lets the stretcher choose
    const float* formantPreservePort = nullptr; // above 0.5 preserves formants; null leaves the option alone

private:
    void prime();
    void refreshPitchScale() noexcept;
    void refreshFormantOption();
    void refreshFormantScale();
    void runImpl (std::size_t k, std::size_t offset);
    void pull (std::size_t k, std::size_t offset);
    void deliver (std::size_t k, std::size_t offset);
    double compensationFor (double scale) const noexcept;
    bool passesInputThrough() const noexcept;

    /** Reports a diagnostic only when its condition was absent on the previous chunk. */
    struct FaultRun
    {
        bool seenThisChunk = false, seenLastChunk = false;
        bool shouldReport() noexcept;
        void endChunk() noexcept;
    };

    std::unique_ptr<ShifterDiagnostics> ownDiagnostics;
    ShifterDiagnostics& diagnostics;
    std::unique_ptr<PitchStretcher> stretcher;
    std::vector<std::unique_ptr<RingBuffer<float>>> outputRings;
    std::vector<std::vector<float>> scratch;
    std::vector<const float*> inputPointers;
    std::vector<float*> scratchPointers;
    SplicingDelay compensation;
    std::vector<std::unique_ptr<RingBuffer<float>>> inputRings; // the input, `latency` behind
    std::vector<std::vector<float>> heldInput;
    std::vector<const float*> heldInputPointers;

    double pitchScale = 1.0;
    double previousPitchScale = 1.0;
    double formantScale = 0.0;
    bool formantPreserved = false; // the stretcher's own default
    bool bypassed = false;         // what the delay was last told: the held input or the stretcher's output

    FaultRun overflowRun, underrunRun, stallRun;
};
