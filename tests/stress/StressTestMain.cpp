/*
 * Starts the stress tests in a child process with filtered reports, after reading the shared host
 * options and two limits of its own into globals that the tests use.
 */
#include "tests/host/HostedPlugin.h"
#include "tests/host/HostedReports.h"
#include "tests/host/WindowCapture.h"
#include <gtest/gtest.h>

// Defined in StressTests.cpp, whose initial values, 4.0 and 10.0, hold when the options are left
// out.
extern float ceiling;
extern double extendedRateSeconds;

namespace
{
    int runStressTests (int argc, char** argv)
    {
        // Goes first because it removes GoogleTest's own flags from argv, which parseOptions would
        // reject as unknown.
        testing::InitGoogleTest (&argc, argv);
        juce::ScopedJuceInitialiser_GUI juce;

        const auto readOwnOptions = [] (const juce::String& key, const juce::String& value)
        {
            if (key == "--ceiling")
                ceiling = value.getFloatValue();
            else if (key == "--extended-seconds")
                extendedRateSeconds = value.getDoubleValue();
            else
                return false;
            return true;
        };

        if (! mg::host::parseOptions (argc, argv, readOwnOptions))
            return 2;

        if (mg::host::displayAvailable())
            mg::host::ignoreXErrors();

        return RUN_ALL_TESTS();
    }
}

// usage: marrowgate_stress_tests --bundle <.vst3> --ceiling <largest output sample allowed>
//        [--extended-seconds <automated seconds at the lowest and highest rates>] [gtest options]
int main (int argc, char** argv)
{
    return mg::host::runWithHostedReportsFiltered ([&] { return runStressTests (argc, argv); });
}
