/*
 * Supplies one editor face, an 800 by 400 layout at scale 2, whose callback prints the title, two
 * large knobs and a lower row of five small ones.
 */
#include "tools/skins/SkinPainter.h"

MARROWGATE_SKIN_FACES (halvenorChorus)
{
    return { skins::editorFace ("plugins/HalvenorChorus/resources/Halvenor Chorus Skin.png", 800, 400, 2.0f,
                                juce::Colour (0xff2ec4b6),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Halvenor Chorus");
                                    p.knob ({ 79, 82, 174, 174 }, "Depth");
                                    p.knob ({ 548, 82, 174, 174 }, "Mix");
                                    // The row's left edges alternate steps of 120 and 119, which
                                    // keeps whole-number bounds while spreading the centres from x
                                    // 161 to 639.
                                    p.knob ({ 121, 292, 80, 80 }, "Input");
                                    p.knob ({ 241, 292, 80, 80 }, "Rate");
                                    p.knob ({ 360, 292, 80, 80 }, "Delay");
                                    p.knob ({ 480, 292, 80, 80 }, "Feedback");
                                    p.knob ({ 599, 292, 80, 80 }, "Output");
                                } ) };
}
