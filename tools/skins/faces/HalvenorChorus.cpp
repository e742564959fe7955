/*
 * Describes this plugin's single editor skin: a teal accent, a title and seven captioned knobs.
 * The painting callback captures nothing; it works from the painter it is given and the layout
 * header's rectangles, so adding a knob takes both a rectangle there and a call here.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/HalvenorChorus/source/EditorLayout.h"

using namespace HalvenorChorusLayout;

MARROWGATE_SKIN_FACES (halvenorChorus)
{
    return { skins::editorFace ("plugins/HalvenorChorus/resources/Halvenor Chorus Skin.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xff2ec4b6),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Halvenor Chorus");
                                    p.knob (depthKnob, "Depth");
                                    p.knob (mixKnob, "Mix");
                                    p.knob (inputKnob, "Input");
                                    p.knob (rateKnob, "Rate");
                                    p.knob (delayKnob, "Delay");
                                    p.knob (feedbackKnob, "Feedback");
                                    p.knob (outputKnob, "Output");
                                } ) };
}
