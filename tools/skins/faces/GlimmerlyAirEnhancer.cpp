/*
 * Supplies one editor face: an 800 by 400 layout at scale 2, with a callback that prints the title
 * and three captioned knobs.
 */
#include "tools/skins/SkinPainter.h"

MARROWGATE_SKIN_FACES (glimmerlyAirEnhancer)
{
    return { skins::editorFace ("plugins/GlimmerlyAirEnhancer/resources/Glimmerly Air Enhancer Skin.png", 800, 400, 2.0f,
                                juce::Colour (0xffe6c35c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Glimmerly Air Enhancer");
                                    // The large knob spans x 431 to 601, leaving 6 and 7 units to
                                    // its small neighbours.
                                    p.knob ({ 431, 146, 170, 170 }, "Air");
                                    p.knob ({ 345, 239, 80, 80 }, "Freq");
                                    p.knob ({ 608, 239, 80, 80 }, "Gain");
                                } ) };
}
