#include "tools/skins/SkinPainter.h"
#include "plugins/Mincemill/source/EditorLayout.h"

using namespace MincemillLayout;

namespace
{
const juce::Colour mincemillAccent { 0xffe0486c };

// The knob bodies sit under the editor's own rotary look-and-feels: the thumb rides at the
// radius those give (the shorter side less 20, divided by 2.2 for the time knob and 2.3 for the
// level knobs, less half the ring's width).
struct Knob { juce::Rectangle<int> bounds; float orbit; const char* name; juce::Rectangle<float> valueLabel; };

const Knob largeKnob { timeKnob, 74.64f, "Time", timeValueLabel.toFloat() };
const Knob levelKnobs[] {
    { inputKnob, 12.55f, "Input", inputValueLabel.toFloat() },
    { mixKnob, 12.55f, "Mix", mixValueLabel.toFloat() },
    { outputKnob, 12.55f, "Output", outputValueLabel.toFloat() },
};

// A bar of gate steps, open and closed in turn, printed faintly behind the time knob.
void gateSteps (skins::Painter& p, juce::Rectangle<float> area, int steps)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    const auto stepWidth = area.getWidth() / (float) steps;

    for (int i = 0; i < steps; ++i)
    {
        const auto open = (i % 2) == 0;
        const auto step = juce::Rectangle<float> (area.getX() + (float) i * stepWidth, area.getY(), stepWidth, area.getHeight())
                              .reduced (stepWidth * 0.12f, open ? 0.0f : area.getHeight() * 0.38f);
        g.setColour (open ? p.accent().withAlpha (0.16f) : juce::Colour (0x14ffffff));
        g.fillRoundedRectangle (step * s, 1.5f * s);
    }
}

void knob (skins::Painter& p, const Knob& k, float labelGap, float labelHeight)
{
    const auto centre = k.bounds.toFloat().getCentre();
    const auto radius = k.orbit + 9.0f;
    p.well (k.valueLabel.expanded (2.0f, 1.0f), 4.0f);
    p.knobBody (centre, radius, k.orbit);
    p.label (k.name, { centre.x, centre.y + radius + labelGap }, labelHeight);
}
}

MARROWGATE_SKIN_FACES (mincemill)
{
    return { skins::editorFace ("plugins/Mincemill/resources/Mincemill Skin.png", editorWidth, editorHeight, 4.0f, mincemillAccent,
                                [] (skins::Painter& p)
                                {
                                    p.title ("Mincemill");
                                    gateSteps (p, { 60.0f, 228.0f, 140.0f, 30.0f }, 8);
                                    gateSteps (p, { 450.0f, 228.0f, 140.0f, 30.0f }, 8);
                                    knob (p, largeKnob, 16.0f, 13.0f);

                                    auto& g = p.graphics();
                                    g.setColour (juce::Colour (0x14ffffff));
                                    g.fillRect (juce::Rectangle<float> (40.0f, 368.0f, 570.0f, 1.0f) * p.scale());

                                    for (const auto& k : levelKnobs)
                                        knob (p, k, 12.0f, 10.0f);
                                } ) };
}
