/*
 * Describes this plugin's single editor skin in a red accent: a title and four captioned knobs.
 * Captions are chosen here, while sizes and positions come from the layout header, so a knob moved
 * there moves in the painted skin too.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/GrimshellClipper/source/EditorLayout.h"

using namespace GrimshellClipperLayout;

MARROWGATE_SKIN_FACES (grimshellClipper)
{
    return { skins::editorFace ("plugins/GrimshellClipper/resources/GRIMSHELL CLIPPER SKIN.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xffd9483b),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Grimshell Clipper");
                                    p.knob (gainKnob, "Gain");
                                    p.knob (outputKnob, "Output");
                                    p.knob (slopeKnob, "Slope");
                                    p.knob (oversamplingKnob, "Oversampling");
                                } ) };
}
