/*
 * Supplies one 800 by 400 editor face at scale 2, with a sketch of seven overlapping bands between
 * two large knobs and five small knobs below. The callback draws the sketch before the knobs. The
 * grid lines, the curves and the two captions share one logarithmic frequency axis from 8 Hz to 20
 * kHz, so a change to its limits has to be made in both places that use them.
 */
#include "tools/skins/SkinPainter.h"

namespace
{
    const juce::Colour plumerinViolet { 0xff9a7cf0 };

    /** A quiet picture of the seven bands over a log-frequency axis, in the well between the air knobs. */
    void drawBandSketch (skins::Painter& p, juce::Rectangle<float> area)
    {
        p.well (area, 10.0f);
        auto& g = p.graphics();
        const auto s = p.scale();
        const auto inner = area.reduced (16.0f, 18.0f);

        // Gives an unscaled x: 8 Hz lies on the left edge and 20 kHz on the right. For 100 Hz the
        // fraction is log10(12.5) / log10(2500), about 0.32, so x is about 343 when inner starts
        // at 238 and is 324 wide.
        const auto xOf = [&] (double hz) { return inner.getX() + inner.getWidth() * (float) (std::log10 (hz / 8.0) / std::log10 (20000.0 / 8.0)); };

        g.setColour (juce::Colour (0x14ffffff));
        for (const double hz : { 10.0, 100.0, 1000.0, 10000.0 })
            g.drawLine (xOf (hz) * s, inner.getY() * s, xOf (hz) * s, inner.getBottom() * s, 1.0f * s);
        g.drawLine (inner.getX() * s, inner.getCentreY() * s, inner.getRight() * s, inner.getCentreY() * s, 1.0f * s);

        // Six bell centres for seven bands: the last band is a shelf and must not index this
        // array.
        const double centres[] = { 10.0, 40.0, 160.0, 650.0, 2500.0, 5500.0 };
        for (size_t band = 0; band < 7; ++band)
        {
            juce::Path curve;
            for (int i = 0; i <= 200; ++i)
            {
                const auto x = inner.getX() + inner.getWidth() * (float) i / 200.0f;
                // Inverse of xOf: equal steps in x are equal frequency ratios, so the curves line
                // up with the grid.
                const auto hz = 8.0 * std::pow (20000.0 / 8.0, (double) i / 200.0);
                double level;
                if (band < 6)
                {
                    // Distance is measured in octaves, which makes the bell symmetric on the log
                    // axis. One octave off centre the level is exp(-1 / 2.2), about 0.63.
                    const auto octaves = std::log2 (hz / centres[band]);
                    level = std::exp (-octaves * octaves / 2.2);
                }
                else
                {
                    // A rising shelf that passes 0.5 at 7 kHz and approaches 1 above it.
                    level = 1.0 / (1.0 + std::pow (7000.0 / hz, 4.0));
                }
                // A level of 1 reaches 80 percent of the inner height, leaving headroom above the
                // peaks.
                const auto y = inner.getBottom() - inner.getHeight() * 0.8f * (float) level;
                if (i == 0) curve.startNewSubPath (x * s, y * s);
                else curve.lineTo (x * s, y * s);
            }
            // The 5.5 kHz bell and the shelf are drawn stronger and thicker than the other five.
            const auto air = band >= 5;
            g.setColour (plumerinViolet.withAlpha (air ? 0.75f : 0.45f));
            g.strokePath (curve, juce::PathStrokeType ((air ? 1.8f : 1.3f) * s));
        }

        p.label ("Sub", { xOf (10.0), inner.getBottom() + 8.0f }, 8.0f);
        p.label ("Air", { xOf (6200.0), inner.getBottom() + 8.0f }, 8.0f);
    }
}

MARROWGATE_SKIN_FACES (plumerinEQ)
{
    return { skins::editorFace ("plugins/PlumerinEQ/resources/Plumerin EQ Skin.png", 800, 400, 2.0f, plumerinViolet,
                                [] (skins::Painter& p)
                                {
                                    p.title ("Plumerin EQ");
                                    drawBandSketch (p, { 222.0f, 86.0f, 356.0f, 160.0f });

                                    p.knob ({ 29, 76, 174, 174 }, "Mid Air");
                                    p.knob ({ 597, 76, 174, 174 }, "High Air");

                                    p.knob ({ 191, 280, 80, 80 }, "10 Hz");
                                    p.knob ({ 275, 280, 80, 80 }, "40 Hz");
                                    p.knob ({ 360, 280, 80, 80 }, "160 Hz");
                                    p.knob ({ 445, 280, 80, 80 }, "650 Hz");
                                    p.knob ({ 529, 280, 80, 80 }, "2.5 kHz");
                                } ) };
}
