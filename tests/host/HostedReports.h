#pragma once

#include <functional>

namespace mg::host
{

/** Runs `body` in a child process whose standard error passes through this one line by line, and
    returns its exit status.

    A JUCE plug-in loaded by a JUCE host makes two debug reports that are JUCE's own and harmless
    there: its parameter timer, stopped during the wrapper's teardown from the host's thread, and a
    restart request (after a latency change) made from the plug-in's message thread. Those lines are
    relabelled, so that every other JUCE assertion or leak report still fails the test. */
int runWithHostedReportsFiltered (const std::function<int()>& body);

} // namespace mg::host
