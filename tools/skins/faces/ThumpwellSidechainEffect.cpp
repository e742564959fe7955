#include "tools/skins/SkinPainter.h"
#include "plugins/ThumpwellSidechainEffect/source/EditorLayout.h"

using namespace ThumpwellSidechainEffectLayout;

namespace
{
const juce::Colour thumpwellAccent { 0xffff6b4a };
constexpr float skinScale = 3.126f;   // 1563 by 2188

// The seat under a dot knob, which the editor draws itself (disc, rim and dot): a soft shadow, a dark
// ring just outside the disc, and tick marks over the knob's travel from 7 to 5 o'clock.
void dotKnobSeat (skins::Painter& p, juce::Rectangle<int> bounds, const juce::String& name)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    const auto c = bounds.toFloat().getCentre() * s;
    const auto r = (float) bounds.getWidth() * 0.5f * s;

    for (int i = 6; i > 0; --i)
    {
        const auto spread = (float) i * 1.6f * s;
        g.setColour (juce::Colours::black.withAlpha (0.07f));
        g.fillEllipse (c.x - r - spread * 0.5f, c.y - r + spread * 0.5f, 2 * r + spread, 2 * r + spread);
    }
    g.setColour (juce::Colour (0xff0f1013));
    g.fillEllipse (c.x - r - 3.0f * s, c.y - r - 3.0f * s, 2 * r + 6.0f * s, 2 * r + 6.0f * s);

    const auto start = juce::MathConstants<float>::pi * 1.2f, end = juce::MathConstants<float>::pi * 2.8f;
    const int ticks = 11;
    for (int i = 0; i < ticks; ++i)
    {
        const auto angle = start + (end - start) * (float) i / (float) (ticks - 1);
        const auto major = i == 0 || i == ticks - 1 || i == ticks / 2;
        const auto direction = juce::Point<float> (std::sin (angle), -std::cos (angle));
        const auto inner = r + 6.0f * s, outer = r + (major ? 11.0f : 8.5f) * s;
        g.setColour (major ? thumpwellAccent.withAlpha (0.85f) : juce::Colour (0xff6b6e76));
        g.drawLine ({ c + direction * inner, c + direction * outer }, (major ? 1.6f : 1.1f) * s);
    }

    p.label (name, { bounds.toFloat().getCentreX(), (float) bounds.getBottom() + 17.0f },
             bounds.getWidth() > 100 ? 13.0f : 11.0f);
}

void legend (skins::Painter& p, juce::Point<float> at, juce::Colour colour, const juce::String& text)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    g.setColour (colour);
    g.fillRoundedRectangle (juce::Rectangle<float> (at.x, at.y - 3.0f, 14.0f, 6.0f) * s, 3.0f * s);
    g.setColour (juce::Colour (0xffa3a6ae));
    g.setFont (skins::boldFont (10.0f * s).withExtraKerningFactor (0.12f));
    g.drawText (text.toUpperCase(), juce::Rectangle<float> (at.x + 20.0f, at.y - 8.0f, 120.0f, 16.0f) * s,
                juce::Justification::centredLeft);
}

void drawFace (skins::Painter& p)
{
    p.title ("Thumpwell", 28.0f, 24.0f, 32.0f);
    p.label ("Sidechain Effect", { 93.0f, 86.0f }, 12.0f, thumpwellAccent.withAlpha (0.9f));

    // The display frame itself is painted by the editor; the skin gives it a recessed bed and a key.
    p.well (displayFrame.expanded (8.0f), 24.0f);
    legend (p, { 300.0f, 118.0f }, juce::Colours::white, "Input");
    legend (p, { 380.0f, 118.0f }, juce::Colour (0xff808080), "Gain");

    p.well ({ 40.0f, 548.0f, 420.0f, 134.0f }, 14.0f);

    dotKnobSeat (p, shapeKnob, "Shape");
    dotKnobSeat (p, rateKnob, "Rate");
    dotKnobSeat (p, offsetKnob, "Offset");
    dotKnobSeat (p, inputKnob, "Input");
    dotKnobSeat (p, mixKnob, "Mix");
    dotKnobSeat (p, outputKnob, "Output");
}
}

MARROWGATE_SKIN_FACES (thumpwellSidechainEffect)
{
    // Drawn as an editor face, but kept with its alpha channel (RGBA).
    auto face = skins::editorFace ("plugins/ThumpwellSidechainEffect/resources/Thumpwell Sidechain Effect Skin.png",
                                   editorWidth, editorHeight, skinScale, thumpwellAccent, drawFace);
    face.withAlpha = true;
    return { face };
}
