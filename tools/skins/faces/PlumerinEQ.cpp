/*
 * Builds the editor skin with two air knobs, five band knobs and a frequency chart. The chart
 * helper turns hertz into a horizontal position with one lambda, which the axis ticks and the band
 * pins share, so the two stay aligned. It keeps positions in layout units and multiplies by the
 * scale only when it draws on the graphics context itself.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/PlumerinEQ/source/EditorLayout.h"

using namespace PlumerinEQLayout;

namespace
{
    const juce::Colour plumerinViolet { 0xff9a7cf0 };

    /** A ruler of the seven band centres over a log-frequency axis, in the well between the air
        knobs: every band the same pin, so it reads as a chart of where the bands sit, not a curve. */
    void drawBandChart (skins::Painter& p, juce::Rectangle<float> area)
    {
        p.well (area, 10.0f);
        auto& g = p.graphics();
        const auto s = p.scale();
        const auto inner = area.reduced (22.0f, 18.0f);
        const auto axisY = inner.getBottom() - 16.0f;

        // 8 Hz maps to the left edge and 20000 Hz to the right. For the rectangle passed below,
        // 1000 Hz gives 2.097 / 3.398, or 0.617 of the 312 unit width, so x is about 436. The
        // frequency must be above zero for the logarithm.
        const auto xOf = [&] (double hz) { return inner.getX() + inner.getWidth() * (float) (std::log10 (hz / 8.0) / std::log10 (20000.0 / 8.0)); };

        g.setColour (juce::Colour (0x30ffffff));
        g.drawLine (inner.getX() * s, axisY * s, inner.getRight() * s, axisY * s, 1.0f * s);

        struct Decade { double hz; const char* text; };
        for (const auto& d : { Decade { 10.0, "10" }, Decade { 100.0, "100" }, Decade { 1000.0, "1k" }, Decade { 10000.0, "10k" } })
        {
            g.setColour (juce::Colour (0x30ffffff));
            g.drawLine (xOf (d.hz) * s, axisY * s, xOf (d.hz) * s, (axisY + 5.0f) * s, 1.0f * s);
            p.label (d.text, { xOf (d.hz), axisY + 13.0f }, 8.0f, juce::Colour (0xff6b6e76));
        }

        struct Band { double hz; const char* text; bool air; float labelY; };
        const Band bands[] { { 10.0, "Sub", false, 40.0f }, { 40.0, "40", false, 40.0f }, { 160.0, "160", false, 40.0f },
                             { 650.0, "650", false, 40.0f }, { 2500.0, "2.5k", false, 40.0f },
                             { 5500.0, "Mid Air", true, 22.0f }, { 7000.0, "High Air", true, 22.0f } };
        // The stems start below both rows of names, which sit 22 and 40 units from the top.
        const auto stemTop = inner.getY() + 52.0f;

        for (const auto& band : bands)
        {
            const auto x = xOf (band.hz);
            g.setColour (p.accent().withAlpha (band.air ? 0.75f : 0.45f));
            g.drawLine (x * s, stemTop * s, x * s, axisY * s, 1.2f * s);
            g.fillEllipse (juce::Rectangle<float> (7.0f, 7.0f).withCentre ({ x, axisY }) * s);
            // The two air pins are under 10 units apart here, so their names are pushed 24 left
            // and 26 right, and their higher row keeps Mid Air clear of 2.5k.
            p.label (band.text, { band.air ? x + (band.hz < 6000.0 ? -24.0f : 26.0f) : x, inner.getY() + band.labelY }, 8.0f);
        }
    }
}

MARROWGATE_SKIN_FACES (plumerinEQ)
{
    return { skins::editorFace ("plugins/PlumerinEQ/resources/Plumerin EQ Skin.png", editorWidth, editorHeight, 2.0f, plumerinViolet,
                                [] (skins::Painter& p)
                                {
                                    p.title ("Plumerin EQ");
                                    drawBandChart (p, { 222.0f, 86.0f, 356.0f, 160.0f });

                                    p.knob (midAirKnob, "Mid Air");
                                    p.knob (highAirKnob, "High Air");

                                    // The chart calls this band Sub, while the knob's caption
                                    // gives its frequency.
                                    p.knob (subKnob, "10 Hz");
                                    p.knob (band40HzKnob, "40 Hz");
                                    p.knob (band160HzKnob, "160 Hz");
                                    p.knob (band650HzKnob, "650 Hz");
                                    p.knob (band2500HzKnob, "2.5 kHz");
                                } ) };
}
