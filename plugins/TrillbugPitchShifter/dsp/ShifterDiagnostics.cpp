/*
 * Turns recorded diagnostics into text and prints it. This is the slow half of the log: drain pops
 * each record, has it formatted into a local buffer and passes the line to a sink, so the
 * recording thread does no formatting or output. The meaning of a record's numbers depends on its
 * kind, so the order in which they were recorded must match the order read here.
 */
#include "dsp/ShifterDiagnostics.h"

#include <cstdio>

namespace
{
// Variadic arguments must match their conversions exactly, so the stored 64-bit values are cast
// back to int for %d and to size_t for %zu.
int asInt (std::int64_t value) noexcept { return static_cast<int> (value); }
std::size_t asSize (std::int64_t value) noexcept { return static_cast<std::size_t> (value); }

// Call it for the four ring kinds only, as every other kind would come out as "skip".
const char* ringOperation (ShifterDiagnostics::Kind kind) noexcept
{
    using Kind = ShifterDiagnostics::Kind;
    return kind == Kind::ringWrite ? "write" : kind == Kind::ringZero ? "zero" : kind == Kind::ringRead ? "read" : "skip";
}
} // namespace

void ShifterDiagnostics::format (const Record& record, char* text, std::size_t size) noexcept
{
    const auto* v = record.values;

    switch (record.kind)
    {
        case Kind::ringWrite:
        case Kind::ringZero:
            std::snprintf (text, size, "WARNING: RingBuffer::%s: %d requested, only room for %d\n", ringOperation (record.kind),
                           asInt (v[0]), asInt (v[1]));
            return;
        case Kind::ringRead:
        case Kind::ringSkip:
            std::snprintf (text, size, "WARNING: RingBuffer::%s: %d requested, only %d available\n", ringOperation (record.kind),
                           asInt (v[0]), asInt (v[1]));
            return;
        case Kind::bufferTooSmall:
            std::snprintf (text, size, "RubberBandR3PitchShifter::runImpl: buffer is not large enough: size = %d, chunk = %d, space = %d (buffer contains %d unread)\n",
                           asInt (v[0]), asInt (v[1]), asInt (v[2]), asInt (v[3]));
            return;
        case Kind::stretcherStalled:
            std::snprintf (text, size, "RubberBandR3PitchShifter::runImpl: stretcher stalled: fed = %zu, chunk = %zu\n", asSize (v[0]), asSize (v[1]));
            return;
        case Kind::bufferUnderrun:
            std::snprintf (text, size, "RubberBandR3PitchShifter::runImpl: buffer underrun: required = %d, available = %d\n", asInt (v[0]), asInt (v[1]));
            return;
    }

    // Reached when the kind matches no enumerator; the switch has no default, which lets compilers
    // warn about an unhandled one.
    std::snprintf (text, size, "RubberBandR3PitchShifter: unknown diagnostic %d\n", static_cast<int> (record.kind));
}

void ShifterDiagnostics::formatDropped (std::size_t count, char* text, std::size_t size) noexcept
{
    std::snprintf (text, size, "RubberBandR3PitchShifter: %zu further diagnostics dropped (queue full)\n", count);
}

// Adds no newline of its own, so the line must already end in one.
void ShifterDiagnostics::printToStandardError (const char* line) noexcept
{
    std::fputs (line, stderr);
    std::fflush (stderr);
}
