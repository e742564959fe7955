/*
 * Registers five images: the editor skin, two toggle pictures and two note-key pictures. The
 * skin's drawing function lets the Painter place title, knobs and labels, then calls
 * pitchDisplay() and keyboard(). Those two also draw directly on the Graphics object, which works
 * in image pixels, so they multiply their own coordinates by the painter's scale.
 */
#include "tools/skins/SkinPainter.h"

namespace
{
// Must stay above the registration at the end: statics in one file are initialised in order, and
// the registration copies this colour into its faces.
const juce::Colour cantorelAccent { 0xffe86fa8 };

// The two printed octaves under the note keys: white keys under the C, D, E... key buttons, black
// keys under the sharps. Editor pixels; the first octave's C starts at 430.7, an octave is 123 wide.
void keyboard (skins::Painter& p)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    const float left = 430.7f, top = 330.0f, whiteWidth = 123.0f / 7.0f, whiteBottom = 392.0f, blackBottom = 363.0f;

    // The recess leaves 6 pixels around the keys at the top and sides and 4 at the bottom. It
    // takes editor pixels, because well() scales them itself.
    p.well ({ left - 6.0f, top - 6.0f, 2 * 123.0f + 12.0f, whiteBottom - top + 10.0f }, 6.0f);

    for (int i = 0; i < 14; ++i)
    {
        // Trimming 0.6 from each side leaves a gap of 1.2 between neighbouring white keys.
        const juce::Rectangle<float> key (left + (float) i * whiteWidth + 0.6f, top, whiteWidth - 1.2f, whiteBottom - top);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd9dbe1), 0, key.getY() * s,
                                                 juce::Colour (0xffb7bac2), 0, key.getBottom() * s, false));
        g.fillRoundedRectangle (key * s, 2.0f * s);
    }

    // Black keys sit on the boundaries after C, D, F, G and A.
    for (int octave = 0; octave < 2; ++octave)
    {
        for (int boundary : { 1, 2, 4, 5, 6 })
        {
            // Counts white-key widths from the left: the second octave's first sharp is boundary
            // 8, at 430.7 + 8 x 17.57 = 571.3. These keys are drawn after the white ones because
            // they cover part of them.
            const auto centre = left + (float) (octave * 7 + boundary) * whiteWidth;
            const juce::Rectangle<float> key (centre - 5.5f, top, 11.0f, blackBottom - top);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2b2c31), 0, key.getY() * s,
                                                     juce::Colour (0xff111215), 0, key.getBottom() * s, false));
            g.fillRoundedRectangle (key * s, 1.5f * s);
        }
    }

    p.label ("Notes", { left + 123.0f, top - 16.0f });
}

// A decorative pitch display: a wavering sung line and the corrected line snapped to the note rows.
void pitchDisplay (skins::Painter& p)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    const juce::Rectangle<float> area { 34.0f, 112.0f, 316.0f, 250.0f };
    p.well (area);

    const auto inner = area.reduced (16.0f, 18.0f);
    const char* rows[] { "B", "A", "G", "F", "E", "D", "C" };
    // Seven rows have six gaps: the inner height of 214 gives steps of about 35.7, with B at y 130
    // and C at 344.
    const auto rowStep = inner.getHeight() / 6.0f;

    for (int i = 0; i < 7; ++i)
    {
        const auto y = inner.getY() + rowStep * (float) i;
        g.setColour (juce::Colour (0x14ffffff));
        g.drawLine ((inner.getX() + 14.0f) * s, y * s, inner.getRight() * s, y * s, 1.0f * s);
        g.setColour (juce::Colour (0xff6b6e76));
        g.setFont (skins::boldFont (9.0f * s));
        g.drawText (rows[i], juce::Rectangle<float> (inner.getX() - 10.0f, y - 6.0f, 14.0f, 12.0f) * s, juce::Justification::centred);
    }

    // Row positions (0 = C at the bottom) the voice passes through.
    const float notes[] { 1.0f, 1.0f, 2.0f, 4.0f, 4.0f, 3.0f, 2.0f, 2.0f };
    const auto left = inner.getX() + 14.0f, width = inner.getRight() - left;
    // Rows count upwards from C, opposite to the order of the names above: row 4 is G, at about y
    // 201.
    auto yOf = [&] (float row) { return inner.getBottom() - row * rowStep; };

    juce::Path sung, corrected;
    const int steps = 160;

    for (int i = 0; i <= steps; ++i)
    {
        const auto t = (float) i / (float) steps;
        // Eight notes make seven segments. At t = 1 the cap keeps the index at 6, so reading the
        // next note stays inside the array.
        const auto segment = juce::jmin (6.999f, t * 7.0f);
        const auto index = (int) segment;
        // Holds the note for three quarters of a segment, then slides to the next. At segment
        // 2.875 the blend is 0.5, halfway from row 2 to row 4, so the target is 3.
        const auto blend = juce::jlimit (0.0f, 1.0f, (segment - (float) index - 0.75f) * 4.0f);
        const auto target = notes[index] + (notes[index + 1] - notes[index]) * blend;
        // The two waves add up to at most 0.4 of a row, so the sung line stays close to its
        // target.
        const auto wobble = 0.28f * std::sin (t * 37.0f) + 0.12f * std::sin (t * 91.0f + 1.3f);
        const auto x = left + width * t;

        if (i == 0)
        {
            sung.startNewSubPath (x * s, yOf (target + wobble) * s);
            corrected.startNewSubPath (x * s, yOf (target) * s);
        }
        else
        {
            sung.lineTo (x * s, yOf (target + wobble) * s);
            corrected.lineTo (x * s, yOf (target) * s);
        }
    }

    g.setColour (juce::Colour (0x66a3a6ae));
    // The sung line goes first, so the thicker corrected line lies on top where they cross.
    g.strokePath (sung, juce::PathStrokeType (1.2f * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour (p.accent().withAlpha (0.9f));
    g.strokePath (corrected, juce::PathStrokeType (2.0f * s, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

juce::Image keyImage (bool on)
{
    // Plain shapes only: the image is shown at a quarter of its size.
    constexpr int size = 60;
    juce::Image image (juce::Image::ARGB, size, size, true);
    juce::Graphics g (image);
    // The disc is 44 pixels wide and its dark rim 52, which leaves 4 transparent pixels at each
    // edge.
    const auto disc = juce::Rectangle<float> ((float) size, (float) size).reduced (8.0f);

    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillEllipse (disc.expanded (4.0f));

    const auto face = on ? cantorelAccent : juce::Colour (0xff6a6c73);
    g.setGradientFill (juce::ColourGradient (face.brighter (0.35f), 0, disc.getY(), face.darker (0.2f), 0, disc.getBottom(), false));
    g.fillEllipse (disc);
    return image;
}
} // namespace

MARROWGATE_SKIN_FACES (cantorelAutoPitch)
{
    const juce::String folder ("plugins/CantorelAutoPitch/resources/");

    // L is made in the unlit state and R in the lit one. The 60 by 60 given for the key images has
    // to match the size fixed in keyImage().
    return {
        skins::editorFace (folder + "Cantorel Auto Pitch Skin.png", 800, 400, 2.0f, cantorelAccent,
                           [] (skins::Painter& p)
                           {
                               p.title ("Cantorel Auto Pitch");
                               p.knob ({ 382, 181, 80, 80 }, "Key");
                               p.knob ({ 469, 86, 170, 170 }, "Smooth");
                               p.knob ({ 646, 181, 80, 80 }, "Scale");
                               pitchDisplay (p);
                               keyboard (p);
                               p.label ("L / R", { 723.5f, 350.0f });
                           }),
        skins::buttonFace (folder + "Toggle Button L.png", 1080, 512, false, cantorelAccent, "L"),
        skins::buttonFace (folder + "Toggle Button R.png", 1080, 512, true, cantorelAccent, "R"),
        skins::imageFace (folder + "Keyboard Button Off.png", 60, 60, [] { return keyImage (false); }),
        skins::imageFace (folder + "Keyboard Button On.png", 60, 60, [] { return keyImage (true); }),
    };
}
