#include "tests/support/PluginDescription.h"
#include "tests/support/PluginTestSupport.h"

// The main of every plug-in's test program. `--describe <file>` writes what the processor says of
// itself, for the host test of the built bundle, instead of running the tests.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);

    for (int i = 1; i + 1 < argc; ++i)
    {
        if (juce::String (argv[i]) == "--describe")
        {
            auto plugin = mg::test::createPlugin();
            const auto description = mg::test::PluginDescription::of (*plugin, true);
            return description.writeTo (juce::File::getCurrentWorkingDirectory().getChildFile (argv[i + 1])) ? 0 : 1;
        }
    }

    return RUN_ALL_TESTS();
}
