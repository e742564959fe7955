/*
 * Describes this plugin's editor skin as a single face: a gold accent, a title and three captioned
 * knobs. The knob rectangles come from the layout header, so no position is written here.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/GlimmerlyAirEnhancer/source/EditorLayout.h"

using namespace GlimmerlyAirEnhancerLayout;

MARROWGATE_SKIN_FACES (glimmerlyAirEnhancer)
{
    return { skins::editorFace ("plugins/GlimmerlyAirEnhancer/resources/Glimmerly Air Enhancer Skin.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xffe6c35c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Glimmerly Air Enhancer");
                                    p.knob (airKnob, "Air");
                                    p.knob (freqKnob, "Freq");
                                    p.knob (gainKnob, "Gain");
                                } ) };
}
