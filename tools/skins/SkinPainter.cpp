/*
 * Draws the plug-in skins in code and keeps the list of images to generate. A Painter takes
 * positions in editor pixels and multiplies them by its scale when it draws. The face functions
 * only store a path, a size and a drawing function, so nothing is painted until draw is called.
 * Registration objects run during static initialisation and move their faces into the shared
 * registry(), which the generator walks later.
 */
#include "tools/skins/SkinPainter.h"
#include "MarrowgateFonts.h"

namespace skins
{

namespace
{
    const juce::Colour panelTop { 0xff26272d }, panelBottom { 0xff1a1b1f };
    const juce::Colour bevelLight { 0x30ffffff }, bevelDark { 0x60000000 };
    const juce::Colour makerGrey { 0xff8c8f97 };

    juce::Typeface::Ptr typeface (const void* data, size_t size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, size);
    }
}

juce::Font regularFont (float height)
{
    auto face = typeface (MarrowgateFonts::DMSansRegular_ttf, (size_t) MarrowgateFonts::DMSansRegular_ttfSize);
    return juce::Font (face).withHeight (height);
}

juce::Font boldFont (float height)
{
    auto face = typeface (MarrowgateFonts::DMSansBold_ttf, (size_t) MarrowgateFonts::DMSansBold_ttfSize);
    return juce::Font (face).withHeight (height);
}

// Keeps a reference to the Graphics object, which must therefore outlive the painter.
Painter::Painter (juce::Graphics& graphics, int editorWidth, int editorHeight, float scale, juce::Colour accent)
    : g (graphics), width (editorWidth), height (editorHeight), pixelScale (scale), accentColour (accent)
{
}

// Covers the whole image with opaque colour, so it has to run before anything else is drawn;
// editorFace() calls it first.
void Painter::panel()
{
    const auto area = scaled ({ 0.0f, 0.0f, (float) width, (float) height });
    g.setGradientFill (juce::ColourGradient (panelTop, 0, 0, panelBottom, 0, area.getHeight(), false));
    g.fillRect (area);

    // A faint glow of the accent behind the title corner.
    g.setGradientFill (juce::ColourGradient (accentColour.withAlpha (0.07f), 0, 0,
                                             accentColour.withAlpha (0.0f), area.getWidth() * 0.6f, area.getHeight() * 0.6f, true));
    // The glow is radial. For an 800 by 400 editor at scale 2 it fades out towards (960, 480),
    // about 1073 image pixels from the corner, and the panel below shows through.
    g.fillRect (area);

    const auto bevel = 2.0f * pixelScale;
    g.setColour (bevelLight);
    // At scale 2 the bevel is 4 image pixels: the light line is inset by 2 and the dark one takes
    // the outer 2, so they lie side by side.
    g.drawRect (area.reduced (bevel * 0.5f), bevel * 0.5f);
    g.setColour (bevelDark);
    g.drawRect (area, bevel * 0.5f);
}

void Painter::title (const juce::String& name, float x, float y, float titleHeight)
{
    g.setColour (accentColour);
    g.setFont (boldFont (titleHeight * pixelScale));
    const auto text = name.toUpperCase();
    g.drawText (text, scaled ({ x, y, (float) width * 0.75f, titleHeight * 1.2f }), juce::Justification::centredLeft);

    // The font is already scaled, so the measured width is divided back to editor pixels before
    // scaled() multiplies it again. The cap in the rule below keeps a margin of x on the right: at
    // most 744 for a width of 800 and x of 28.
    const auto textWidth = g.getCurrentFont().getStringWidthFloat (text) / pixelScale;
    g.setColour (accentColour.withAlpha (0.8f));
    g.fillRect (scaled ({ x, y + titleHeight * 1.25f, juce::jmin (textWidth, (float) width - 2 * x), 1.5f }));

    g.setColour (makerGrey);
    g.setFont (boldFont (11.0f * pixelScale).withExtraKerningFactor (0.3f));
    g.drawText ("MARROWGATE", scaled ({ (float) width - 180.0f - x * 0.6f, y, 180.0f, titleHeight * 1.2f }),
                juce::Justification::centredRight);
}

// Must follow JUCE's own geometry, or the live thumb will not run in the painted groove. For
// bounds (345, 239, 80, 80) with the text box above, 80 by 60 is left, then 60 by 40 after the
// reduction. That gives a radius of 20, a line width of 8, an orbit of 16 and a centre of (385,
// 289).
juce::Point<float> Painter::rotaryCentre (juce::Rectangle<int> bounds, TextBox textBox, float* orbitRadius)
{
    // JUCE's LookAndFeel_V4 rotary: the area left beside the 20-pixel text box, reduced by 10 on
    // every side; the thumb orbits at the radius less half the line width.
    auto area = bounds.toFloat();
    if (textBox == TextBox::above) area.removeFromTop (20.0f);
    if (textBox == TextBox::below) area.removeFromBottom (20.0f);
    area = area.reduced (10.0f);

    const auto radius = juce::jmin (area.getWidth(), area.getHeight()) / 2.0f;
    const auto lineWidth = juce::jmin (8.0f, radius * 0.5f);
    if (orbitRadius != nullptr)
        *orbitRadius = radius - lineWidth * 0.5f;

    return area.getCentre();
}

// Converts its three inputs to image pixels once, then paints from back to front: ticks, arc,
// shadow, ring, cap and groove. Changing that order would hide the earlier parts.
void Painter::knobBody (juce::Point<float> centre, float radius, float orbitRadius)
{
    const auto c = centre * pixelScale;
    const auto r = radius * pixelScale;
    const auto orbit = orbitRadius * pixelScale;

    // Tick marks over JUCE's rotary travel, 7 o'clock to 5 o'clock.
    const auto start = juce::MathConstants<float>::pi * 1.2f, end = juce::MathConstants<float>::pi * 2.8f;
    const int ticks = 11;
    for (int i = 0; i < ticks; ++i)
    {
        const auto angle = start + (end - start) * (float) i / (float) (ticks - 1);
        const auto major = i == 0 || i == ticks - 1 || i == ticks / 2;
        const auto inner = r + 3.0f * pixelScale, outer = r + (major ? 8.0f : 5.5f) * pixelScale;
        // Angles run clockwise from 12 o'clock, hence sine for x and negative cosine for y. Tick 0
        // lies at 216 degrees, tick 5 at the top, and tick 10 at 504, which is 144 degrees.
        const auto direction = juce::Point<float> (std::sin (angle), -std::cos (angle));
        g.setColour (major ? juce::Colour (0xffb8bbc3) : juce::Colour (0xff6b6e76));
        g.drawLine ({ c + direction * inner, c + direction * outer }, (major ? 1.6f : 1.1f) * pixelScale);
    }

    // The printed value arc, in the accent, just outside the cap.
    juce::Path arc;
    arc.addCentredArc (c.x, c.y, r + 1.5f * pixelScale, r + 1.5f * pixelScale, 0.0f, start, end, true);
    g.setColour (accentColour.withAlpha (0.55f));
    g.strokePath (arc, juce::PathStrokeType (1.4f * pixelScale, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // Soft shadow, dark ring, cap.
    for (int i = 6; i > 0; --i)
    {
        g.setColour (juce::Colours::black.withAlpha (0.06f));
        // Each ellipse grows by half the spread all round and its centre drops by 1.1 times the
        // spread, so the shadow falls downwards. Where all six overlap, the black adds up to about
        // 31 percent.
        const auto spread = (float) i * 1.3f * pixelScale;
        g.fillEllipse (c.x - r - spread * 0.5f, c.y - r + spread * 0.6f, 2 * r + spread, 2 * r + spread);
    }

    g.setColour (juce::Colour (0xff0f1013));
    g.fillEllipse (c.x - r, c.y - r, 2 * r, 2 * r);

    // The cap reaches 6 pixels beyond the thumb's orbit or 82 percent of the body, whichever is
    // larger, but leaves at least 2 pixels of dark ring. An orbit of 16 and a radius of 25 give a
    // cap of 22.
    const auto capRadius = juce::jmax (orbit + 6.0f * pixelScale, r * 0.82f);
    const auto cap = juce::jmin (capRadius, r - 2.0f * pixelScale);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4a4c54), c.x, c.y - cap,
                                             juce::Colour (0xff26272c), c.x, c.y + cap, false));
    g.fillEllipse (c.x - cap, c.y - cap, 2 * cap, 2 * cap);
    g.setColour (juce::Colour (0x40ffffff));
    g.drawEllipse (c.x - cap, c.y - cap, 2 * cap, 2 * cap, 0.8f * pixelScale);

    // The groove the thumb rides in.
    g.setColour (juce::Colour (0x50000000));
    g.drawEllipse (c.x - orbit, c.y - orbit, 2 * orbit, 2 * orbit, 2.0f * pixelScale);
}

void Painter::knob (juce::Rectangle<int> sliderBounds, const juce::String& text, TextBox textBox)
{
    float orbit = 0.0f;
    const auto centre = rotaryCentre (sliderBounds, textBox, &orbit);
    const auto radius = orbit + 9.0f;
    knobBody (centre, radius, orbit);

    if (text.isEmpty())
        return;

    // The label goes on the side away from the text box: above the knob when the box is below,
    // otherwise beneath it. A centre at y 289 with radius 25 puts it at 330.
    const auto labelY = textBox == TextBox::below ? centre.y - radius - 16.0f : centre.y + radius + 16.0f;
    label (text, { centre.x, labelY }, radius > 40.0f ? 13.0f : 11.0f);
}

void Painter::label (const juce::String& text, juce::Point<float> centre, float textHeight, juce::Colour colour)
{
    g.setColour (colour);
    g.setFont (boldFont (textHeight * pixelScale).withExtraKerningFactor (0.12f));
    // The box is 200 editor pixels wide whatever the text, so a longer label is shortened by
    // drawText().
    const auto box = juce::Rectangle<float> (200.0f, textHeight * 1.6f).withCentre (centre);
    g.drawText (text.toUpperCase(), scaled (box), juce::Justification::centred);
}

void Painter::well (juce::Rectangle<float> area, float corner)
{
    const auto r = scaled (area);
    g.setColour (juce::Colour (0xff141519));
    g.fillRoundedRectangle (r, corner * pixelScale);
    g.setColour (juce::Colour (0x18ffffff));
    // The light edge is shifted down and drawn first, so the dark outline on top leaves it showing
    // mainly along the lower rim, which makes the area look sunken.
    g.drawRoundedRectangle (r.translated (0, 0.8f * pixelScale), corner * pixelScale, 0.8f * pixelScale);
    g.setColour (juce::Colour (0x80000000));
    g.drawRoundedRectangle (r, corner * pixelScale, 1.0f * pixelScale);
}

// Margins, lamp and text are all derived from the height, so the design scales with the image. The
// inset leaves a transparent border, and a corner of half the area's height makes fully rounded
// ends.
juce::Image buttonImage (int width, int height, bool on, juce::Colour accent, const juce::String& caption)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    const auto area = juce::Rectangle<float> ((float) width, (float) height).reduced ((float) height * 0.08f);
    const auto corner = area.getHeight() * 0.5f;

    g.setColour (juce::Colours::black.withAlpha (0.35f));
    g.fillRoundedRectangle (area.translated (0, (float) height * 0.03f), corner);

    const auto face = on ? accent : juce::Colour (0xff4a4c53);
    g.setGradientFill (juce::ColourGradient (face.brighter (0.25f), 0, area.getY(), face.darker (0.35f), 0, area.getBottom(), false));
    g.fillRoundedRectangle (area, corner);
    g.setColour (juce::Colours::white.withAlpha (on ? 0.35f : 0.15f));
    g.drawRoundedRectangle (area.reduced ((float) height * 0.01f), corner, (float) height * 0.015f);

    // A lamp on the left: lit when on.
    const auto lampRadius = area.getHeight() * 0.13f;
    const auto lamp = juce::Point<float> (area.getX() + area.getHeight() * 0.45f, area.getCentreY());
    g.setColour (on ? juce::Colours::white.withAlpha (0.9f) : juce::Colour (0xff2a2b30));
    g.fillEllipse (juce::Rectangle<float> (lampRadius * 2, lampRadius * 2).withCentre (lamp));

    if (caption.isNotEmpty())
    {
        g.setColour (on ? juce::Colour (0xff15161a) : juce::Colour (0xffc9ccd3));
        g.setFont (boldFont (area.getHeight() * 0.36f).withExtraKerningFactor (0.1f));
        // The lamp's right edge lies at 0.45 + 0.13 = 0.58 of the area's height, so trimming 0.6
        // keeps the caption clear of it.
        g.drawText (caption.toUpperCase(), area.withTrimmedLeft (area.getHeight() * 0.6f), juce::Justification::centred);
    }

    return image;
}

Face editorFace (const juce::String& relativePath, int editorWidth, int editorHeight, float scale,
                 juce::Colour accent, std::function<void (Painter&)> draw)
{
    const auto w = juce::roundToInt ((float) editorWidth * scale), h = juce::roundToInt ((float) editorHeight * scale);
    // No alpha is needed because panel() fills the image. The lambda runs long after this function
    // has returned, so it must capture by value.
    return { relativePath, w, h, false,
             [=] (juce::Graphics& g)
             {
                 Painter painter (g, editorWidth, editorHeight, scale, accent);
                 painter.panel();
                 draw (painter);
             } };
}

// The size must equal that of the image make() returns: it is drawn unscaled at the origin, so a
// larger one would be cropped.
Face imageFace (const juce::String& relativePath, int width, int height, std::function<juce::Image()> make)
{
    // Faces register while the generator's statics are set up, before JUCE runs: draw nothing yet.
    return { relativePath, width, height, true, [make] (juce::Graphics& g) { g.drawImageAt (make(), 0, 0); } };
}

Face buttonFace (const juce::String& relativePath, int width, int height, bool on, juce::Colour accent,
                 const juce::String& caption)
{
    return imageFace (relativePath, width, height, [=] { return buttonImage (width, height, on, accent, caption); });
}

std::vector<Face>& registry()
{
    // Built on the first call, so registrations in other files can use it whatever order their
    // statics are initialised in.
    static std::vector<Face> faces;
    return faces;
}

Registration::Registration (std::function<std::vector<Face>()> faces)
{
    // The function is called just once, and its result lives for the whole loop, so the faces can
    // be moved out of it.
    for (auto& face : faces())
        registry().push_back (std::move (face));
}

} // namespace skins
