/*
 * Describes the one skin image of this plugin's editor: its path, size, scale, accent colour and a
 * callback that paints the title, three knobs and a switch recess. Positions come from the layout
 * header, so the artwork follows the rectangles declared there.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/BramblewickStereoEnhancer/source/EditorLayout.h"

using namespace BramblewickStereoEnhancerLayout;

MARROWGATE_SKIN_FACES (bramblewickStereoEnhancer)
{
    return { skins::editorFace ("plugins/BramblewickStereoEnhancer/resources/BRAMBLEWICK SKIN.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xffe0588c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Bramblewick Stereo Enhancer");
                                    p.knob (widenessKnob, "Wideness");
                                    p.knob (lowBypassKnob, "Low Bypass");
                                    p.knob (panKnob, "Pan");

                                    // The mono-check switch sits in a recess, its name beside it.
                                    p.well (checkMonoSwitch.toFloat().reduced (4.0f, -4.0f), 10.0f);
                                    // With the switch's right edge at 200, the label is anchored
                                    // at x 255, level with the switch's middle.
                                    p.label ("Check Mono", { (float) checkMonoSwitch.getRight() + 55.0f, (float) checkMonoSwitch.getCentreY() });
                                } ) };
}
