/*
 * Supplies one editor face, an 800 by 500 layout at scale 2, whose callback prints the title, one
 * large knob and two smaller ones to its right.
 */
#include "tools/skins/SkinPainter.h"

MARROWGATE_SKIN_FACES (grittlebyBitcrusher)
{
    return { skins::editorFace ("plugins/GrittlebyBitcrusher/resources/Grittleby Skin.png", 800, 500, 2.0f,
                                juce::Colour (0xff6fd3ff),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Grittleby Bitcrusher");
                                    p.knob ({ 45, 120, 210, 210 }, "Bit Depth");
                                    // Centre height is 176 + 48 = 224, against 225 for the large
                                    // knob.
                                    p.knob ({ 543, 176, 96, 96 }, "Volume");
                                    p.knob ({ 658, 176, 96, 96 }, "Mix");
                                } ) };
}
