#include "tests/host/HostedPlugin.h"
#include "tests/host/HostedReports.h"
#include "tests/host/WindowCapture.h"
#include <gtest/gtest.h>

extern float ceiling;

namespace
{
    int runStressTests (int argc, char** argv)
    {
        testing::InitGoogleTest (&argc, argv);
        juce::ScopedJuceInitialiser_GUI juce;

        mg::host::Options options;
        for (int i = 1; i + 1 < argc; i += 2)
        {
            const juce::String key (argv[i]), value (juce::CharPointer_UTF8 (argv[i + 1]));
            if (key == "--bundle")
                options.bundle = juce::File::getCurrentWorkingDirectory().getChildFile (value);
            else if (key == "--ceiling")
                ceiling = value.getFloatValue();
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

// usage: marrowgate_stress_tests --bundle <.vst3> --ceiling <largest output sample allowed> [gtest options]
int main (int argc, char** argv)
{
    return mg::host::runWithHostedReportsFiltered ([&] { return runStressTests (argc, argv); });
}
