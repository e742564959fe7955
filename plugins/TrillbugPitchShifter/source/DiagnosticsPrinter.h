#pragma once

#include "dsp/ShifterDiagnostics.h"

#include <juce_events/juce_events.h>

/** Prints what the audio thread recorded in a diagnostics log, from the message thread: a few times
    a second while it exists, and once more when it goes, so that nothing recorded is lost. */
class DiagnosticsPrinter final : private juce::Timer
{
public:
    static constexpr int intervalMilliseconds = 200;

    explicit DiagnosticsPrinter (ShifterDiagnostics& logToPrint) : log (logToPrint)
    {
        startTimer (intervalMilliseconds);
    }

    ~DiagnosticsPrinter() override
    {
        stopTimer();
        printWaiting();
    }

    std::size_t printWaiting() { return log.drainToStandardError(); }

private:
    void timerCallback() override { printWaiting(); }

    ShifterDiagnostics& log;

    JUCE_DECLARE_NON_COPYABLE (DiagnosticsPrinter)
};
