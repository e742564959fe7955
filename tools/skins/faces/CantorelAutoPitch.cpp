/*
 * Supplies five images: the editor background, the two faces of the L/R switch and the off and on
 * note key buttons. The background callback paints the title and knobs, then passes the painter to
 * helpers for the note circle and the printed keyboard. Those helpers mix two coordinate systems:
 * painter calls take layout units, while direct drawing on the graphics context multiplies by the
 * painter's scale. The key buttons are drawn into their own small image, in plain pixels.
 */
#include "tools/skins/SkinPainter.h"
#include "plugins/CantorelAutoPitch/source/EditorLayout.h"

using namespace CantorelAutoPitchLayout;

namespace
{
const juce::Colour cantorelAccent { 0xffe86fa8 };

// The two printed octaves under the note keys: white keys under the C, D, E... key buttons, black
// keys under the sharps.
void keyboard (skins::Painter& p)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    // Two octaves hold fourteen white keys, so each is a seventh of an octave wide; an octave of
    // 140 units would give keys of 20.
    const float left = keyboardLeft, top = keyboardTop, whiteWidth = octaveWidth / 7.0f, whiteBottom = whiteKeyBottom, blackBottom = blackKeyBottom;

    // The recess goes down first so the keys cover it; it extends 6 units past them at the left,
    // right and top, and 4 at the bottom.
    p.well ({ left - 6.0f, top - 6.0f, 2 * octaveWidth + 12.0f, whiteBottom - top + 10.0f }, 6.0f);

    for (int i = 0; i < 14; ++i)
    {
        // Trimming 0.6 from each side leaves a gap of 1.2 between neighbours without changing the
        // key spacing.
        const juce::Rectangle<float> key (left + (float) i * whiteWidth + 0.6f, top, whiteWidth - 1.2f, whiteBottom - top);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd9dbe1), 0, key.getY() * s,
                                                 juce::Colour (0xffb7bac2), 0, key.getBottom() * s, false));
        g.fillRoundedRectangle (key * s, 2.0f * s);
    }

    // Black keys sit on the boundaries after C, D, F, G and A.
    for (int octave = 0; octave < 2; ++octave)
    {
        // Each number counts white keys from the octave's left edge. 3 and 7 are left out because
        // E to F and B to C have no sharp between them; in the second octave, boundary 1 lands 8
        // white keys from the left.
        for (int boundary : { 1, 2, 4, 5, 6 })
        {
            const auto centre = left + (float) (octave * 7 + boundary) * whiteWidth;
            const juce::Rectangle<float> key (centre - 5.5f, top, 11.0f, blackBottom - top);
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2b2c31), 0, key.getY() * s,
                                                     juce::Colour (0xff111215), 0, key.getBottom() * s, false));
            g.fillRoundedRectangle (key * s, 1.5f * s);
        }
    }

    p.label ("Notes", { left + octaveWidth, top - 16.0f });
}

// The twelve notes round a circle, an emblem of what the key and scale choose from: every note
// alike, nothing marked, so it never reads as a tuner or a trace.
void noteCircle (skins::Painter& p)
{
    auto& g = p.graphics();
    const auto s = p.scale();
    const juce::Rectangle<float> area { 34.0f, 112.0f, 316.0f, 250.0f };
    p.well (area);

    const auto centre = area.getCentre();
    const auto ringRadius = 82.0f;
    const char* names[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

    g.setColour (juce::Colour (0x14ffffff));
    for (const auto r : { 34.0f, 58.0f })
        g.drawEllipse (juce::Rectangle<float> (2 * r, 2 * r).withCentre (centre) * s, 1.0f * s);

    g.setColour (p.accent().withAlpha (0.55f));
    g.drawEllipse (juce::Rectangle<float> (2 * ringRadius, 2 * ringRadius).withCentre (centre) * s, 1.4f * s);
    g.fillEllipse (juce::Rectangle<float> (10.0f, 10.0f).withCentre (centre) * s);

    for (int i = 0; i < 12; ++i)
    {
        const auto angle = juce::MathConstants<float>::twoPi * (float) i / 12.0f;
        // Screen y grows downwards, so sine and negated cosine put index 0 at the top and run
        // clockwise: i = 3, D#, is a quarter turn and gives the direction (1, 0), to the right.
        const juce::Point<float> direction { std::sin (angle), -std::cos (angle) };
        g.setColour (juce::Colour (0xff6b6e76));
        g.drawLine ({ (centre + direction * (ringRadius - 5.0f)) * s, (centre + direction * (ringRadius + 5.0f)) * s }, 1.2f * s);

        // A one-character name is a natural, which gets the larger, lighter lettering; the sharps
        // have two characters.
        const auto natural = juce::String (names[i]).length() == 1;
        p.label (names[i], centre + direction * (ringRadius + 18.0f), natural ? 11.0f : 9.0f,
                 natural ? juce::Colour (0xffa3a6ae) : juce::Colour (0xff6b6e76));
    }
}

juce::Image keyImage (bool on)
{
    // Plain shapes only: the image is shown at a quarter of its size.
    constexpr int size = 60;
    // The last argument clears the image, so the corners round the disc stay transparent.
    juce::Image image (juce::Image::ARGB, size, size, true);
    juce::Graphics g (image);
    const auto disc = juce::Rectangle<float> ((float) size, (float) size).reduced (8.0f);

    g.setColour (juce::Colours::black.withAlpha (0.5f));
    // The disc is 44 pixels wide and this dark rim 52, which leaves 4 pixels free at each edge of
    // the image.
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

    return {
        skins::editorFace (folder + "Cantorel Auto Pitch Skin.png", editorWidth, editorHeight, 2.0f, cantorelAccent,
                           [] (skins::Painter& p)
                           {
                               p.title ("Cantorel Auto Pitch");
                               p.knob (keyKnob, "Key");
                               p.knob (smoothKnob, "Smooth");
                               p.knob (scaleKnob, "Scale");
                               noteCircle (p);
                               keyboard (p);
                               p.label ("L / R", { lrSwitch.toFloat().getCentreX(), (float) lrSwitch.getY() - 9.0f });
                           }),
        skins::buttonFace (folder + "Toggle Button L.png", 1080, 512, false, cantorelAccent, "L"),
        skins::buttonFace (folder + "Toggle Button R.png", 1080, 512, true, cantorelAccent, "R"),
        skins::imageFace (folder + "Keyboard Button Off.png", 60, 60, [] { return keyImage (false); }),
        skins::imageFace (folder + "Keyboard Button On.png", 60, 60, [] { return keyImage (true); }),
    };
}
