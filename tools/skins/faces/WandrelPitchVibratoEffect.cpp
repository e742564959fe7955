#include "tools/skins/SkinPainter.h"
#include "plugins/WandrelPitchVibratoEffect/source/EditorLayout.h"

using namespace WandrelPitchVibratoEffectLayout;

// Wandrel Pitch Vibrato Effect: orchid. The sync switch uses the suite's shared toggle images.
namespace
{
    const juce::Colour wandrelOrchid { 0xffc86fd0 };

    /** A recessed window on the left with an emblem of the effect: a held note on a staff, an arrow
        up and down through it for the pitch that sways around it. */
    void swayWindow (skins::Painter& p, juce::Rectangle<float> area)
    {
        p.well (area, 10.0f);

        auto& g = p.graphics();
        const auto s = p.scale();
        const auto inner = area.reduced (24.0f, 30.0f);
        const auto centre = inner.getCentre();
        const auto lineGap = 16.0f;

        g.setColour (juce::Colour (0x24ffffff));
        for (int i = -2; i <= 2; ++i)
            g.drawLine (inner.getX() * s, (centre.y + (float) i * lineGap) * s, inner.getRight() * s, (centre.y + (float) i * lineGap) * s, 1.0f * s);

        // A whole note sits on the middle line.
        const auto head = juce::Rectangle<float> (26.0f, 17.0f).withCentre (centre);
        juce::Path note;
        note.addEllipse (head);
        note.applyTransform (juce::AffineTransform::rotation (-0.35f, centre.x, centre.y).scaled (s));
        g.setColour (p.accent().withAlpha (0.85f));
        g.strokePath (note, juce::PathStrokeType (3.2f * s));

        juce::Path arrow;
        const auto reach = 2.5f * lineGap + 10.0f;
        arrow.addArrow ({ centre.x, centre.y - 14.0f, centre.x, centre.y - reach }, 1.6f, 10.0f, 9.0f);
        arrow.addArrow ({ centre.x, centre.y + 14.0f, centre.x, centre.y + reach }, 1.6f, 10.0f, 9.0f);
        g.setColour (p.accent().withAlpha (0.5f));
        g.fillPath (arrow, juce::AffineTransform::scale (s));
    }
}

MARROWGATE_SKIN_FACES (wandrelPitchVibratoEffect)
{
    return { skins::editorFace ("plugins/WandrelPitchVibratoEffect/resources/Wandrel Pitch Vibrato Effect Skin.png",
                                editorWidth, editorHeight, 2.0f, wandrelOrchid,
                                [] (skins::Painter& p)
                                {
                                    p.title ("Wandrel Pitch Vibrato Effect", 28.0f, 22.0f, 26.0f);
                                    swayWindow (p, { 32.0f, 118.0f, 300.0f, 200.0f });
                                    p.knob (vibratoKnob, "Vibrato");
                                    p.knob (rateKnob, "Rate");
                                    p.knob (mixKnob, "Mix");
                                    p.label ("Sync", { syncSwitch.toFloat().getCentreX(), (float) syncSwitch.getY() - 9.0f }, 10.0f);
                                } ) };
}
