/*
 * Describes this plugin's single editor skin: a light blue accent, a title and three captioned
 * knobs placed by the layout header.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/GrittlebyBitcrusher/source/EditorLayout.h"

using namespace GrittlebyBitcrusherLayout;

MARROWGATE_SKIN_FACES (grittlebyBitcrusher)
{
    return { skins::editorFace ("plugins/GrittlebyBitcrusher/resources/Grittleby Skin.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xff6fd3ff),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Grittleby Bitcrusher");
                                    p.knob (bitDepthKnob, "Bit Depth");
                                    // The caption differs from the layout name: gainKnob is
                                    // printed as Volume.
                                    p.knob (gainKnob, "Volume");
                                    p.knob (mixKnob, "Mix");
                                } ) };
}
