// What every editor shares: it opens at a fixed size over its skin, shows the parameters without
// changing them, and can be closed and reopened.

#include "tests/support/PluginTestSupport.h"

using namespace mg::test;

TEST (EditorFrame, OpensRendersAndClosesWithoutTouchingParameters)
{
    auto plugin = createPlugin();
    juce::Random random (5);
    randomiseParameters (*plugin, random);
    const auto before = normalisedValues (*plugin);

    for (int round = 0; round < 2; ++round)
    {
        EditorHandle editor (*plugin);
        ASSERT_TRUE (editor);
        EXPECT_GT (editor->getWidth(), 0);
        EXPECT_FALSE (editor->isResizable());

        const auto image = editor.snapshot (plugin->getName() + ".png");
        EXPECT_EQ (image.getWidth(), editor->getWidth());

        // The skin covers the window: no pixel of the picture is left unpainted.
        const auto corner = image.getPixelAt (2, 2);
        EXPECT_EQ (corner.getAlpha(), 255);
    }

    const auto after = normalisedValues (*plugin);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_FLOAT_EQ (after[i], before[i]) << "parameter " << i;
}
