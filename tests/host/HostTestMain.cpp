#include "tests/host/HostedPlugin.h"
#include "tests/host/HostedReports.h"
#include "tests/host/WindowCapture.h"
#include <gtest/gtest.h>

namespace
{
    int runHostTests (int argc, char** argv)
    {
        testing::InitGoogleTest (&argc, argv);
        juce::ScopedJuceInitialiser_GUI juce;

        if (! mg::host::parseOptions (argc, argv))
            return 2;

        if (mg::host::displayAvailable())
            mg::host::ignoreXErrors();

        return RUN_ALL_TESTS();
    }
}

// usage: marrowgate_host_tests --bundle <.vst3> --description <file> --artefacts <folder>
//                              [--name <plug-in name>] [--version <x.y.z>] [gtest options]
int main (int argc, char** argv)
{
    return mg::host::runWithHostedReportsFiltered ([&] { return runHostTests (argc, argv); });
}
