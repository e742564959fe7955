/*
 * Forks so that the tests run in a child whose standard error goes into a pipe. The parent reads
 * the pipe to its end, relabels the known reports, prints every line to its own standard error and
 * then passes on the child's exit status.
 */
#include "tests/host/HostedReports.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace mg::host
{

namespace
{
    constexpr std::array<const char*, 2> expectedReports {
        "JUCE Assertion failure in juce_Timer.cpp:325",
        "JUCE Assertion failure in juce_VST3PluginFormat.cpp:3635",
    };

    // Only a match at the very start counts, and the file and line number stay in the text.
    std::string relabelled (const std::string& line)
    {
        for (const auto* report : expectedReports)
            if (line.rfind (report, 0) == 0)
                return "(expected while hosted) JUCE report in" + line.substr (std::string ("JUCE Assertion failure in").size());
        return line;
    }
}

int runWithHostedReportsFiltered (const std::function<int()>& body)
{
    int pipeEnds[2];
    if (pipe (pipeEnds) != 0)
        return body();

    const auto child = fork();
    if (child < 0)
        return body();

    if (child == 0)
    {
        dup2 (pipeEnds[1], STDERR_FILENO);
        close (pipeEnds[0]);
        close (pipeEnds[1]);
        // Ends the child here, so it never enters the parent's reading loop.
        std::exit (body());
    }

    // While the parent holds a write end, the pipe never reports end of file.
    close (pipeEnds[1]);
    if (auto* in = fdopen (pipeEnds[0], "r"))
    {
        std::string line;
        for (int c; (c = std::fgetc (in)) != EOF;)
        {
            if (c != '\n')
            {
                line += (char) c;
                continue;
            }
            std::fprintf (stderr, "%s\n", relabelled (line).c_str());
            line.clear();
        }
        if (! line.empty())
            std::fprintf (stderr, "%s\n", relabelled (line).c_str());
        std::fclose (in);
    }

    int status = 0;
    waitpid (child, &status, 0);
    if (WIFEXITED (status))
        return WEXITSTATUS (status);
    std::fprintf (stderr, "test process ended by signal %d\n", WIFSIGNALED (status) ? WTERMSIG (status) : 0);
    return 1;
}

} // namespace mg::host
