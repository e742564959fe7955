/*
 * Builds the editor skin: seven captioned knobs and, in a recess, a vowel chart drawn by a helper.
 * The helper places three formant pairs on logarithmic axes and joins them into a triangle. Its
 * points are already in scaled pixels, unlike the layout units the painter's own calls take.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/MorphaluneFormantFilter/source/EditorLayout.h"

using namespace MorphaluneFormantFilterLayout;

namespace
{
    const juce::Colour morphaluneBlue { 0xff5fa8e8 };

    /** The vowel triangle: the three vowels at their first two formants (F2 across, F1 down), the
        area between them where the filter moves. */
    void drawVowelTriangle (skins::Painter& p, juce::Rectangle<float> area)
    {
        p.well (area, 10.0f);
        auto& g = p.graphics();
        const auto s = p.scale();
        const auto inner = area.reduced (34.0f, 26.0f);

        const auto at = [&] (float f1, float f2)
        {
            // The source range runs from high to low, so a larger F2 lies further left, and the
            // logarithms space equal frequency ratios equally. With the rectangle passed below,
            // 1700 Hz lands about 34 per cent of the way across, near x 376 before scaling.
            const auto x = juce::jmap (std::log (f2), std::log (2500.0f), std::log (800.0f), inner.getX(), inner.getRight());
            const auto y = juce::jmap (std::log (f1), std::log (250.0f), std::log (700.0f), inner.getY(), inner.getBottom());
            return juce::Point<float> (x, y) * s;
        };

        const auto a = at (660.0f, 1700.0f), ee = at (270.0f, 2300.0f), u = at (300.0f, 870.0f);
        juce::Path triangle;
        triangle.addTriangle (a, ee, u);
        g.setColour (morphaluneBlue.withAlpha (0.12f));
        g.fillPath (triangle);
        g.setColour (morphaluneBlue.withAlpha (0.6f));
        g.strokePath (triangle, juce::PathStrokeType (1.4f * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        // The third value is a label offset in layout units: A is the lowest corner, so its name
        // goes 14 below the point, while EE and U have theirs 14 above.
        for (const auto& [point, name, dy] : { std::tuple { a, "A", 14.0f }, std::tuple { ee, "EE", -14.0f }, std::tuple { u, "U", -14.0f } })
        {
            g.setColour (morphaluneBlue);
            g.fillEllipse (juce::Rectangle<float> (7.0f * s, 7.0f * s).withCentre (point));
            // The point was scaled inside the lambda, so it is divided by the scale again before
            // the offset is added.
            p.label (name, { point.x / s, point.y / s + dy }, 10.0f, juce::Colour (0xffc9ccd3));
        }
    }
}

MARROWGATE_SKIN_FACES (morphaluneFormantFilter)
{
    return { skins::editorFace ("plugins/MorphaluneFormantFilter/resources/Morphalune Formant Filter Skin.png", editorWidth, editorHeight, 2.0f,
                                morphaluneBlue,
                                [] (skins::Painter& p)
                                {
                                    p.title ("Morphalune Formant Filter");
                                    drawVowelTriangle (p, { 292.0f, 96.0f, 216.0f, 150.0f });

                                    p.knob (widthKnob, "Width");
                                    p.knob (mixKnob, "Mix");
                                    p.knob (inputKnob, "Input");
                                    p.knob (aVowelKnob, "A");
                                    p.knob (eeVowelKnob, "EE");
                                    p.knob (uVowelKnob, "U");
                                    p.knob (outputKnob, "Output");
                                } ) };
}
