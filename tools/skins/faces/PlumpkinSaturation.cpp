/*
 * Describes this plugin's single editor skin: a lime accent, a title and three knobs. Each slider
 * rectangle from the layout header is narrowed before the knob is painted.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/PlumpkinSaturation/source/EditorLayout.h"

using namespace PlumpkinSaturationLayout;

namespace
{
// The editor's value boxes sit at the right of each slider: the knob takes the rest of its bounds.
juce::Rectangle<int> besideValueBox (juce::Rectangle<int> sliderBounds)
{
    // Trimming only the right side also moves the centre: a slider 200 wide becomes 120, and its
    // centre shifts 40 to the left.
    return sliderBounds.withTrimmedRight (80);
}
}

MARROWGATE_SKIN_FACES (plumpkinSaturation)
{
    return { skins::editorFace ("plugins/PlumpkinSaturation/resources/Plumpkin Saturation Skin.png", editorWidth, editorHeight, 2.0f,
                                juce::Colour (0xffc5d63c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Plumpkin Saturation");
                                    // The layout's inputKnob is captioned Drive.
                                    p.knob (besideValueBox (inputKnob), "Drive", skins::Painter::TextBox::none);
                                    p.knob (besideValueBox (mixKnob), "Mix", skins::Painter::TextBox::none);
                                    p.knob (besideValueBox (outputKnob), "Output", skins::Painter::TextBox::none);
                                } ) };
}
