/*
 * Supplies one 800 by 400 editor face at scale 2, with a sine window on the left and three knobs
 * on the right. The callback prints the title, draws the window, then adds the knobs and a caption
 * for the sync switch. The window is laid out in unscaled units, and its line and path are scaled
 * as they are drawn.
 */
#include "tools/skins/SkinPainter.h"

// Wandrel Pitch Vibrato Effect: orchid. The sync switch uses the suite's shared toggle images.
namespace
{
    const juce::Colour wandrelOrchid { 0xffc86fd0 };

    /** A recessed window on the left with the sweep drawn as a faint sine. */
    void sweepWindow (skins::Painter& p, juce::Rectangle<float> area)
    {
        p.well (area, 10.0f);

        auto& g = p.graphics();
        const auto s = p.scale();
        const auto inner = area.reduced (18.0f, 30.0f);

        g.setColour (juce::Colour (0x14ffffff));
        // This call takes a whole pixel row for y, so the scaled centre is rounded. It is drawn
        // first so that the wave lies over it.
        g.drawHorizontalLine (juce::roundToInt (inner.getCentreY() * s), inner.getX() * s, inner.getRight() * s);

        juce::Path wave;
        for (int i = 0; i <= 200; ++i)
        {
            const auto x = inner.getX() + inner.getWidth() * (float) i / 200.0f;
            // Two full cycles across the window, 100 segments to a cycle. The sine is subtracted
            // because y grows downwards, so the wave starts by rising: at i = 25 it reaches the
            // top of inner, y 148 for the area used below.
            const auto y = inner.getCentreY() - 0.5f * inner.getHeight() * std::sin (juce::MathConstants<float>::twoPi * 2.0f * (float) i / 200.0f);
            if (i == 0)
                wave.startNewSubPath (x * s, y * s);
            else
                wave.lineTo (x * s, y * s);
        }
        // The same path is stroked twice, wide and faint first, so that the thin bright line lies
        // on top of its glow.
        g.setColour (p.accent().withAlpha (0.18f));
        g.strokePath (wave, juce::PathStrokeType (6.0f * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        g.setColour (p.accent().withAlpha (0.7f));
        g.strokePath (wave, juce::PathStrokeType (1.6f * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

MARROWGATE_SKIN_FACES (wandrelPitchVibratoEffect)
{
    return { skins::editorFace ("plugins/WandrelPitchVibratoEffect/resources/Wandrel Pitch Vibrato Effect Skin.png",
                                800, 400, 2.0f, wandrelOrchid,
                                [] (skins::Painter& p)
                                {
                                    p.title ("Wandrel Pitch Vibrato Effect", 28.0f, 22.0f, 26.0f);
                                    sweepWindow (p, { 32.0f, 118.0f, 300.0f, 200.0f });
                                    p.knob ({ 460, 126, 170, 170 }, "Vibrato");
                                    // The small knobs flank the large one, which spans x 460 to
                                    // 630, with a gap of 7 units on either side.
                                    p.knob ({ 373, 221, 80, 80 }, "Rate");
                                    p.knob ({ 637, 221, 80, 80 }, "Mix");
                                    p.label ("Sync", { 512.5f, 333.0f }, 10.0f);
                                } ) };
}
