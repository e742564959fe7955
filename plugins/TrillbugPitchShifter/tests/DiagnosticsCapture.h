#pragma once

#include "dsp/ShifterDiagnostics.h"

#include <gtest/gtest.h>

#include <string>

namespace trillbug::test
{

/** Runs `action` (the processing side), expects it to write nothing to the standard error stream,
    then returns what `drain` (the printing side) writes there. */
template <typename Action, typename Drain>
std::string printedOnlyWhenDrained (Action&& action, Drain&& drain)
{
    testing::internal::CaptureStderr();
    action();
    EXPECT_EQ (testing::internal::GetCapturedStderr(), "") << "written while processing";

    testing::internal::CaptureStderr();
    drain();
    return testing::internal::GetCapturedStderr();
}

template <typename Action>
std::string printedOnlyWhenDrained (ShifterDiagnostics& log, Action&& action)
{
    return printedOnlyWhenDrained (action, [&log] { log.drainToStandardError(); });
}

} // namespace trillbug::test
