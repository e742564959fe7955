/*
 * Registers one 1600 by 800 skin, an 800 by 400 editor at scale 2, whose knobs are placed by
 * slider bounds with the text box above, so each caption lands beneath its knob.
 */
#include "tools/skins/SkinPainter.h"

MARROWGATE_SKIN_FACES (boomvaleBassEnhancer)
{
    return { skins::editorFace ("plugins/BoomvaleBassEnhancer/resources/BOOMVALE SKIN.png", 800, 400, 2.0f,
                                juce::Colour (0xffff7a3d),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Boomvale Bass Enhancer");
                                    p.knob ({ 431, 146, 170, 170 }, "Intensity");
                                    p.knob ({ 345, 239, 80, 80 }, "Freq");
                                    p.knob ({ 608, 239, 80, 80 }, "Gain");
                                } ) };
}
