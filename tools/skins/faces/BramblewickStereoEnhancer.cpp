/*
 * Registers one 1600 by 800 skin for an 800 by 400 editor, with a title, three knobs and a recess
 * for a switch.
 */
#include "tools/skins/SkinPainter.h"

MARROWGATE_SKIN_FACES (bramblewickStereoEnhancer)
{
    return { skins::editorFace ("plugins/BramblewickStereoEnhancer/resources/BRAMBLEWICK SKIN.png", 800, 400, 2.0f,
                                juce::Colour (0xffe0588c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Bramblewick Stereo Enhancer");
                                    p.knob ({ 451, 123, 174, 174 }, "Wideness");
                                    p.knob ({ 366, 218, 80, 80 }, "Low Bypass");
                                    p.knob ({ 629, 218, 80, 80 }, "Pan");

                                    // The mono-check switch sits in a recess, its name beside it.
                                    p.well ({ 449.0f, 346.0f, 52.0f, 28.0f }, 10.0f);
                                    // Labels are centred on their point: y 360 is the middle of
                                    // the recess, 346 + 28 / 2, so name and switch line up.
                                    p.label ("Check Mono", { 560.0f, 360.0f });
                                } ) };
}
