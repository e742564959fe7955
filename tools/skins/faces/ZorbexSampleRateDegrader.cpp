#include "tools/skins/SkinPainter.h"
#include "plugins/ZorbexSampleRateDegrader/source/EditorLayout.h"

using namespace ZorbexSampleRateDegraderLayout;

namespace
{
const juce::Colour zorbexAccent { 0xffb8e04a };

// The knob under the editor's dot: only the dot is drawn by the editor, so the skin carries the
// whole body. The dot orbits the centre at 57.5 pixels with a diameter of 15.7.
void degradeKnobBody (skins::Painter& p)
{
    const auto centre = degradeKnob.toFloat().getCentre();
    p.knobBody (centre, 72.0f, 57.5f);
    p.label ("Degrade", { centre.x, (float) degradeKnob.getBottom() + 22.0f }, 13.0f);
}

// An emblem of coarse resolution in a recessed window on the left: a disc built of large square
// pixels, brighter towards its middle.
void pixelDisc (skins::Painter& p)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    const juce::Rectangle<float> area { 44.0f, 118.0f, 262.0f, 190.0f };
    p.well (area, 10.0f);

    const auto centre = area.getCentre();
    const auto cell = 12.0f, radius = 66.0f;
    const int cells = 11;

    for (int row = 0; row < cells; ++row)
    {
        for (int column = 0; column < cells; ++column)
        {
            const juce::Point<float> middle { centre.x + ((float) column - 5.0f) * cell, centre.y + ((float) row - 5.0f) * cell };
            const auto distance = middle.getDistanceFrom (centre);
            if (distance > radius)
                continue;

            g.setColour (zorbexAccent.withAlpha (0.9f - 0.7f * distance / radius));
            g.fillRect (juce::Rectangle<float> (cell - 2.0f, cell - 2.0f).withCentre (middle) * s);
        }
    }

    p.label ("Sample rate", { area.getCentreX(), area.getBottom() + 16.0f });
}

void drawFace (skins::Painter& p)
{
    p.title ("Zorbex");
    p.label ("Sample Rate Degrader", { 110.0f, 82.0f }, 12.0f, zorbexAccent.withAlpha (0.9f));
    pixelDisc (p);
    degradeKnobBody (p);
}
}

MARROWGATE_SKIN_FACES (zorbexSampleRateDegrader)
{
    // Drawn as an editor face, but kept with its alpha channel (RGBA).
    auto face = skins::editorFace ("plugins/ZorbexSampleRateDegrader/resources/Zorbex Degrader Skin.png",
                                   editorWidth, editorHeight, 2.0f, zorbexAccent, drawFace);
    face.withAlpha = true;
    return { face };
}
