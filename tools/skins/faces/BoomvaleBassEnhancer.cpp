/*
 * Registers the editor skin of one plug-in, a title and three knobs drawn at twice the editor's
 * size. Size and knob positions come from the plug-in's own layout header, so the skin must be
 * generated again when they change.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/BoomvaleBassEnhancer/source/EditorLayout.h"

using namespace BoomvaleBassEnhancerLayout;

MARROWGATE_SKIN_FACES (boomvaleBassEnhancer)
{
    return { skins::editorFace ("plugins/BoomvaleBassEnhancer/resources/BOOMVALE SKIN.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xffff7a3d),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Boomvale Bass Enhancer");
                                    p.knob (intensityKnob, "Intensity");
                                    p.knob (freqKnob, "Freq");
                                    p.knob (gainKnob, "Gain");
                                } ) };
}
