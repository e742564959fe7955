/*
 * Supplies one editor face, an 800 by 400 layout at scale 2, whose callback prints the title, two
 * large outer knobs and two small ones lower down between them.
 */
#include "tools/skins/SkinPainter.h"

MARROWGATE_SKIN_FACES (grimshellClipper)
{
    return { skins::editorFace ("plugins/GrimshellClipper/resources/GRIMSHELL CLIPPER SKIN.png", 800, 400, 2.0f,
                                juce::Colour (0xffd9483b),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Grimshell Clipper");
                                    p.knob ({ 40, 85, 174, 174 }, "Gain");
                                    p.knob ({ 590, 85, 174, 174 }, "Output");
                                    // The small pair is centred at x 309 and 491, symmetric about
                                    // the middle at 400.
                                    p.knob ({ 269, 280, 80, 80 }, "Slope");
                                    p.knob ({ 451, 280, 80, 80 }, "Oversampling");
                                } ) };
}
