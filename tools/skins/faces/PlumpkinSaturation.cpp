#include "tools/skins/SkinPainter.h"

namespace
{
// The editor's value boxes sit at the right of each slider: the knob takes the rest of its bounds.
juce::Rectangle<int> besideValueBox (juce::Rectangle<int> sliderBounds)
{
    return sliderBounds.withTrimmedRight (80);
}
}

MARROWGATE_SKIN_FACES (plumpkinSaturation)
{
    return { skins::editorFace ("plugins/PlumpkinSaturation/resources/Plumpkin Saturation Skin.png", 800, 400, 2.0f,
                                juce::Colour (0xffc5d63c),
                                [] (skins::Painter& p)
                                {
                                    p.title ("Plumpkin Saturation");
                                    p.knob (besideValueBox ({ 473, 59, 230, 230 }), "Drive", skins::Painter::TextBox::none);
                                    p.knob (besideValueBox ({ 434, 249, 135, 135 }), "Mix", skins::Painter::TextBox::none);
                                    p.knob (besideValueBox ({ 607, 249, 135, 135 }), "Output", skins::Painter::TextBox::none);
                                } ) };
}
