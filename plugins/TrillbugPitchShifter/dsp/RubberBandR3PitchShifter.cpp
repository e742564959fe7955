#include "dsp/RubberBandR3PitchShifter.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::size_t standardReserve = 8192;
constexpr int highestStandardRate = 48000;

/** A port's value rounded to the nearest integer (halves away from zero) and clamped; a missing or
    non-finite value reads as 0. */
double roundedPort (const float* port, double limit) noexcept
{
    if (port == nullptr || ! std::isfinite (*port))
        return 0.0;

    return std::clamp (std::round (static_cast<double> (*port)), -limit, limit);
}

// Unlike the pitch ports, this value is neither rounded nor clamped.
double formantScaleFrom (const float* port) noexcept
{
    return port != nullptr && std::isfinite (*port) ? static_cast<double> (*port) : 0.0;
}

std::size_t wholeSamples (double samples) noexcept
{
    return samples > 0.0 ? static_cast<std::size_t> (std::ceil (samples)) : 0;
}

// Rounds up, leaving exact powers as they are: 9024 gives 16384, 8192 stays 8192, and 0 gives 1.
std::size_t nextPowerOfTwo (std::size_t n) noexcept
{
    std::size_t power = 1;
    while (power < n)
        power <<= 1;
    return power;
}
} // namespace

// Marks the condition as seen even when it returns false, so it must be called only when the fault
// has really occurred. A fault in chunks 1, 2 and 3 that is gone in 4 and back in 5 is reported in
// 1 and 5.
bool RubberBandR3PitchShifter::FaultRun::shouldReport() noexcept
{
    const auto first = ! seenThisChunk && ! seenLastChunk;
    seenThisChunk = true;
    return first;
}

void RubberBandR3PitchShifter::FaultRun::endChunk() noexcept
{
    seenLastChunk = seenThisChunk;
    seenThisChunk = false;
}

std::size_t RubberBandR3PitchShifter::reserveFor (int rate, std::size_t startDelay, std::size_t samplesRequired)
{
    if (rate <= highestStandardRate)
        return standardReserve;

    // The stretcher holds back up to about its start delay plus half of its input window; a full
    // window and one more chunk on top keep every chunk covered while the pitch moves.
    return std::max (standardReserve, nextPowerOfTwo (startDelay + samplesRequired + chunkSize));
}

std::size_t RubberBandR3PitchShifter::latencyUpTo48kHz (int rate)
{
    return reserveFor (std::min (rate, highestStandardRate), 0, 0) + wholeSamples (rubberBandShiftDelay (rate, lowestPitchScale));
}

RubberBandR3PitchShifter::RubberBandR3PitchShifter (int rate, std::size_t channels, ShifterDiagnostics* log)
    : RubberBandR3PitchShifter (makeRubberBandStretcher (rate, std::max<std::size_t> (channels, 1)), rate, channels, log)
{
}

RubberBandR3PitchShifter::RubberBandR3PitchShifter (std::unique_ptr<PitchStretcher> stretcherToUse, int rate, std::size_t channels,
                                                    ShifterDiagnostics* log)
    : latencyReserve (reserveFor (rate, stretcherToUse->getStartDelay(), stretcherToUse->getSamplesRequired())),
      longestShiftDelay (wholeSamples (stretcherToUse->getShiftDelay (lowestPitchScale))),
      latency (latencyReserve + longestShiftDelay),
      ringSize (2 * latencyReserve + chunkSize),
      sampleRate (rate),
      channelCount (std::max<std::size_t> (channels, 1)),
      inputs (channelCount, nullptr),
      outputs (channelCount, nullptr),
      ownDiagnostics (log == nullptr ? std::make_unique<ShifterDiagnostics>() : nullptr),
      diagnostics (log == nullptr ? *ownDiagnostics : *log),
      stretcher (std::move (stretcherToUse)),
      inputPointers (channelCount, nullptr),
      scratchPointers (channelCount, nullptr),
      compensation (channelCount,
                    longestShiftDelay + wholeSamples (-stretcher->getShiftDelay (highestPitchScale)) + 1,
                    static_cast<double> (rate), 2 * ringSize),
      heldInputPointers (channelCount, nullptr)
{
    for (std::size_t c = 0; c < channelCount; ++c)
    {
        outputRings.push_back (std::make_unique<RingBuffer<float>> (static_cast<int> (ringSize), diagnostics));
        scratch.emplace_back (ringSize, 0.0f);
        scratchPointers[c] = scratch[c].data();
        inputRings.push_back (std::make_unique<RingBuffer<float>> (static_cast<int> (latency + chunkSize), diagnostics));
        heldInput.emplace_back (chunkSize, 0.0f);
        heldInputPointers[c] = heldInput[c].data();
    }

    prime();
}

RubberBandR3PitchShifter::~RubberBandR3PitchShifter() = default;

void RubberBandR3PitchShifter::prime()
{
    refreshPitchScale();
    previousPitchScale = pitchScale;

    stretcher->reset();
    stretcher->setPitchScale (pitchScale);
    refreshFormantOption();
    refreshFormantScale();

    for (auto& ring : outputRings)
        ring->discardAll();

    for (auto& ring : inputRings)
    {
        ring->discardAll();
        ring->zero (static_cast<int> (latency));
    }

    for (auto& channel : scratch)
        std::fill (channel.begin(), channel.end(), 0.0f);

    stretcher->process (scratchPointers.data(), latencyReserve, false);
    bypassed = passesInputThrough();
    compensation.jumpTo (compensationFor (pitchScale), bypassed);
}

double RubberBandR3PitchShifter::compensationFor (double scale) const noexcept
{
    return static_cast<double> (longestShiftDelay) - stretcher->getShiftDelay (scale);
}

bool RubberBandR3PitchShifter::passesInputThrough() const noexcept
{
    // The pitch scale is made from whole cents, so it is 1 exactly or at least a cent away. A
    // preserved formant scaled by 0 follows the pitch (1 here).
    return pitchScale == 1.0 && (! formantPreserved || formantScale == 0.0 || formantScale == 1.0);
}

void RubberBandR3PitchShifter::refreshPitchScale() noexcept
{
    const auto octaves = roundedPort (octavesPort, 2.0);
    const auto semitones = roundedPort (semitonesPort, 12.0);
    const auto cents = roundedPort (centsPort, 100.0);
    // Adds the three controls in octaves: 1 octave and 7 semitones give 2^(19/12), about 2.997. At
    // the upper limits the exponent is 37/12, a scale of about 8.48.
    pitchScale = std::pow (2.0, cents / 1200.0 + semitones / 12.0 + octaves);
}

void RubberBandR3PitchShifter::refreshFormantOption()
{
    if (formantPreservePort != nullptr)
    {
        formantPreserved = *formantPreservePort > 0.5f;
        stretcher->setFormantOption (formantPreserved ? PitchStretcher::formantPreserved : PitchStretcher::formantShifted);
    }
}

void RubberBandR3PitchShifter::refreshFormantScale()
{
    formantScale = formantScaleFrom (formantScalePort);
    stretcher->setFormantScale (formantScale);
}

void RubberBandR3PitchShifter::runBlock (std::uint32_t n)
{
    // A single unset channel pointer skips the whole block before any port is read or any output
    // written.
    for (std::size_t c = 0; c < channelCount; ++c)
        if (inputs[c] == nullptr || outputs[c] == nullptr)
            return;

    // A block of 2500 samples runs as chunks of 1024, 1024 and 452, so port changes are picked up
    // at each chunk start.
    for (std::size_t offset = 0; offset < n; offset += chunkSize)
        runImpl (std::min<std::size_t> (chunkSize, n - offset), offset);
}

void RubberBandR3PitchShifter::runImpl (std::size_t k, std::size_t offset)
{
    const auto scaleBefore = previousPitchScale;
    refreshPitchScale();
    const auto pitchChanged = pitchScale != scaleBefore;
    if (pitchChanged)
    {
        stretcher->setPitchScale (pitchScale);
        previousPitchScale = pitchScale;
    }

    refreshFormantOption();
    refreshFormantScale();

    const auto bypassing = passesInputThrough();
    if (pitchChanged || bypassing != bypassed)
    {
        bypassed = bypassing;

        // What the rings and the stretcher hold was made at the old scale and enters the delay first.
        // The delay takes its new length when the first output made at the new scale would leave
        // through it, so that its splice lands on the stretcher's own change of pitch: a shorter
        // length skips the rest of the old pitch, a longer one plays that change again from its
        // start. A splice inside a held tone would turn its phase, heard as a brief bend. The held
        // input is always at the new pitch: it takes over as soon as the new output would leave
        // through either length, before any of that output is heard.
        const auto madeBefore = static_cast<std::size_t> (outputRings.front()->readableCount())
                              + static_cast<std::size_t> (std::max (stretcher->available(), 0));
        const auto length = compensationFor (pitchScale);
        const auto heardAfter = bypassed ? std::min (length, compensationFor (scaleBefore)) : length;
        compensation.schedule (length, madeBefore + wholeSamples (heardAfter), bypassed);
    }

    if (k > 0)
    {
        for (std::size_t c = 0; c < channelCount; ++c)
            inputRings[c]->write (inputs[c] + offset, static_cast<int> (k));

        pull (k, offset);
    }

    deliver (k, offset);

    overflowRun.endChunk();
    underrunRun.endChunk();
    stallRun.endChunk();
}

void RubberBandR3PitchShifter::pull (std::size_t k, std::size_t offset)
{
    auto& firstRing = *outputRings.front();
    std::size_t processed = 0;

    // Every pass either feeds input or drains output; a pass that can do neither ends the loop, and
    // the count bounds it whatever the stretcher answers.
    for (std::size_t pass = 0; processed < k && pass < 2 * k + 16; ++pass)
    {
        // May be 0 while the stretcher still holds output; the pass then only drains.
        const auto inChunk = std::min (stretcher->getSamplesRequired(), k - processed);

        for (std::size_t c = 0; c < channelCount; ++c)
            inputPointers[c] = inputs[c] + offset + processed;

        stretcher->process (inputPointers.data(), inChunk, false);
        processed += inChunk;

        auto available = std::max (stretcher->available(), 0);
        const auto space = firstRing.writableCount();

        if (available > space)
        {
            if (overflowRun.shouldReport())
                diagnostics.record (ShifterDiagnostics::Kind::bufferTooSmall, firstRing.capacity(), available, space,
                                    firstRing.readableCount());
            available = space;
        }

        // Retrieves no more than the ring can take, so the write below is not cut short.
        const auto got = available > 0 ? stretcher->retrieve (scratchPointers.data(), static_cast<std::size_t> (available)) : 0;

        for (std::size_t c = 0; c < channelCount; ++c)
            outputRings[c]->write (scratch[c].data(), static_cast<int> (got));

        if (inChunk == 0 && got == 0)
            break;
    }

    if (processed < k && stallRun.shouldReport())
        diagnostics.record (ShifterDiagnostics::Kind::stretcherStalled, static_cast<std::int64_t> (processed),
                            static_cast<std::int64_t> (k));
}

void RubberBandR3PitchShifter::deliver (std::size_t k, std::size_t offset)
{
    const auto wanted = static_cast<int> (k);

    for (std::size_t c = 0; c < channelCount; ++c)
    {
        auto& ring = *outputRings[c];
        const auto have = ring.readableCount();

        if (have < wanted && c == 0 && underrunRun.shouldReport())
            diagnostics.record (ShifterDiagnostics::Kind::bufferUnderrun, wanted, have);

        ring.read (outputs[c] + offset, std::min (wanted, have));
        inputRings[c]->read (heldInput[c].data(), wanted);
    }

    compensation.process (outputs.data(), channelCount, offset, k, heldInputPointers.data());
}
