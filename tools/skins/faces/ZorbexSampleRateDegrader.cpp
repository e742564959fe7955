#include "tools/skins/SkinPainter.h"

namespace
{
const juce::Colour zorbexAccent { 0xffb8e04a };
const juce::Rectangle<int> degradeKnob { 357, 135, 157, 157 };

// The knob under the editor's dot: only the dot is drawn by the editor, so the skin carries the
// whole body. The dot orbits the centre at 57.5 pixels with a diameter of 15.7.
void degradeKnobBody (skins::Painter& p)
{
    const auto centre = degradeKnob.toFloat().getCentre();
    p.knobBody (centre, 72.0f, 57.5f);
    p.label ("Degrade", { centre.x, (float) degradeKnob.getBottom() + 22.0f }, 13.0f);
}

// A sine and the same sine held at a quarter of the rate, in a recessed window on the left.
void staircase (skins::Painter& p)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    const juce::Rectangle<float> area { 44.0f, 118.0f, 262.0f, 190.0f };
    p.well (area, 10.0f);

    const auto inner = area.reduced (16.0f, 26.0f);
    const auto yOf = [&] (float t) { return inner.getCentreY() - inner.getHeight() * 0.5f * std::sin (t); };
    const auto tOf = [&] (float x) { return (x - inner.getX()) / inner.getWidth() * juce::MathConstants<float>::twoPi * 1.5f; };

    juce::Path smooth, held;
    for (float x = inner.getX(); x <= inner.getRight(); x += 1.0f)
    {
        const juce::Point<float> point { x, yOf (tOf (x)) };
        if (x == inner.getX()) smooth.startNewSubPath (point * s); else smooth.lineTo (point * s);
    }

    const auto step = inner.getWidth() / 14.0f;
    for (int i = 0; i < 14; ++i)
    {
        const auto x = inner.getX() + (float) i * step;
        const auto y = yOf (tOf (x));
        if (i == 0) held.startNewSubPath (juce::Point<float> (x, y) * s); else held.lineTo (juce::Point<float> (x, y) * s);
        held.lineTo (juce::Point<float> (x + step, y) * s);
    }

    g.setColour (juce::Colour (0x50ffffff));
    g.strokePath (smooth, juce::PathStrokeType (1.4f * s));
    g.setColour (zorbexAccent.withAlpha (0.9f));
    g.strokePath (held, juce::PathStrokeType (2.0f * s, juce::PathStrokeType::mitered, juce::PathStrokeType::square));

    p.label ("Sample rate", { area.getCentreX(), area.getBottom() + 16.0f });
}

void drawFace (skins::Painter& p)
{
    p.title ("Zorbex");
    p.label ("Sample Rate Degrader", { 110.0f, 82.0f }, 12.0f, zorbexAccent.withAlpha (0.9f));
    staircase (p);
    degradeKnobBody (p);
}
}

MARROWGATE_SKIN_FACES (zorbexSampleRateDegrader)
{
    // Drawn as an editor face, but kept with its alpha channel (RGBA).
    auto face = skins::editorFace ("plugins/ZorbexSampleRateDegrader/resources/Zorbex Degrader Skin.png",
                                   600, 400, 2.0f, zorbexAccent, drawFace);
    face.withAlpha = true;
    return { face };
}
