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

        mg::host::Options options;
        for (int i = 1; i + 1 < argc; i += 2)
        {
            const juce::String key (argv[i]), value (juce::CharPointer_UTF8 (argv[i + 1]));
            const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (value);

            if (key == "--bundle")
                options.bundle = file;
            else if (key == "--description")
                options.description = file;
            else if (key == "--artefacts")
                options.artefacts = file;
            else if (key == "--name")
                options.name = value;
            else if (key == "--version")
                options.version = value;
            else
            {
                std::cerr << "unknown option " << key << "\n";
                return 2;
            }
        }

        if (mg::host::displayAvailable())
            mg::host::ignoreXErrors();

        mg::host::setOptions (options);
        return RUN_ALL_TESTS();
    }
}

// usage: marrowgate_host_tests --bundle <.vst3> --description <file> --artefacts <folder>
//                              [--name <plug-in name>] [--version <x.y.z>] [gtest options]
int main (int argc, char** argv)
{
    return mg::host::runWithHostedReportsFiltered ([&] { return runHostTests (argc, argv); });
}
