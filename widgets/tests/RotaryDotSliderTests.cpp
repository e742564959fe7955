/*
 * Tests the knob look in two ways: computed positions against worked numbers, and real sliders
 * painted into an offscreen image whose pixels are read back. The pixel tests ask the same
 * geometry method as the painting code where to look, so they can't notice a misplaced part by
 * themselves; the geometry tests pin those positions to fixed values.
 */
#include "widgets/RotaryDotSlider.h"
#include <gtest/gtest.h>

namespace
{
    // These equal juce::Slider's default rotary angles, which the painted sliders keep, so
    // geometry computed with them matches the picture. The sweep is 1.6 pi, or 288 degrees, with
    // its middle at two pi, straight up.
    constexpr float startAngle = juce::MathConstants<float>::pi * 1.2f;
    constexpr float endAngle = juce::MathConstants<float>::pi * 2.8f;

    // The image starts out cleared to transparent, so a pixel with alpha 0 afterwards is one that
    // nothing painted.
    juce::Image render (juce::Slider& slider)
    {
        juce::Image image (juce::Image::ARGB, slider.getWidth(), slider.getHeight(), true);
        juce::Graphics g (image);
        slider.paintEntireComponent (g, false);
        return image;
    }

    juce::Colour pixel (const juce::Image& image, juce::Point<float> at)
    {
        return image.getPixelAt (juce::roundToInt (at.x), juce::roundToInt (at.y));
    }
}

TEST (RotaryDotSlider, GeometryOfTheSuitesKnobSizes)
{
    struct Case { int size; float inset, dot, radius, arcRadius, dotDiameter, centre; };
    // The first row works out as (194 - 20) / 2 = 87 for the radius, 87 - 194 x 0.07 = 73.42 for
    // the arc and 194 x 0.1 = 19.4 for the dot. In the last row the centre is 10, not 6, because
    // the margin is added in full even when no room is left.
    const std::vector<Case> cases {
        { 194, 0.07f, 0.1f, 87.0f, 73.42f, 19.4f, 97.0f },   // the large shape knob
        { 68, 0.1f, 0.2f, 24.0f, 17.2f, 13.6f, 34.0f },      // the small knobs
        { 157, 0.07f, 0.1f, 68.5f, 57.51f, 15.7f, 78.5f },   // the degrader's knob
        { 12, 0.1f, 0.2f, 0.0f, -1.2f, 2.4f, 10.0f },        // smaller than its margins: no arc at all
    };

    for (const auto& c : cases)
    {
        const RotaryDotSlider look (juce::Colours::black, 2.0f, c.inset, c.dot);
        const auto g = look.geometry (0, 0, c.size, c.size, 0.5f, startAngle, endAngle);
        SCOPED_TRACE (c.size);
        EXPECT_NEAR (g.radius, c.radius, 1.0e-4f);
        EXPECT_NEAR (g.arcRadius, c.arcRadius, 1.0e-4f);
        EXPECT_NEAR (g.dotDiameter, c.dotDiameter, 1.0e-4f);
        EXPECT_NEAR (g.centre.x, c.centre, 1.0e-4f);
        EXPECT_NEAR (g.centre.y, c.centre, 1.0e-4f);
        // The three larger knobs reach the cap of 8; strokes get thinner only below a radius of
        // 16.
        EXPECT_NEAR (g.lineWidth, juce::jmin (c.radius * 0.5f, 8.0f), 1.0e-4f);
    }
}

TEST (RotaryDotSlider, DotTravelsFromSevenToFiveOClockThroughTwelve)
{
    const RotaryDotSlider look (juce::Colours::black, 2.0f, 0.1f, 0.2f);

    struct Case { float position, expectedAngle; };
    for (const auto& c : { Case { 0.0f, startAngle }, Case { 0.5f, juce::MathConstants<float>::twoPi }, Case { 1.0f, endAngle } })
    {
        const auto g = look.geometry (0, 0, 68, 68, c.position, startAngle, endAngle);
        EXPECT_NEAR (g.angle, c.expectedAngle, 1.0e-5f);
        // Sine for x and minus cosine for y describe the same circle in clock angles, so the
        // quarter turn in the code is checked by a different formula.
        EXPECT_NEAR (g.dotCentre.x, 34.0f + 17.2f * std::sin (c.expectedAngle), 1.0e-3f);
        EXPECT_NEAR (g.dotCentre.y, 34.0f - 17.2f * std::cos (c.expectedAngle), 1.0e-3f);
    }

    // The middle position is checked once more without trigonometry: the dot belongs at x 34, y 34
    // - 17.2 = 16.8.
    const auto top = look.geometry (0, 0, 68, 68, 0.5f, startAngle, endAngle);
    EXPECT_NEAR (top.dotCentre.x, 34.0f, 1.0e-3f);
    EXPECT_NEAR (top.dotCentre.y, 34.0f - 17.2f, 1.0e-3f);
}

TEST (RotaryDotSlider, ShowsDiscDotAndRimOnlyWithItsOwnColours)
{
    const RotaryDotSlider look (juce::Colour (0xFF870D0D), 2.0f, 0.07f, 0.1f);
    EXPECT_EQ (look.findColour (juce::Slider::thumbColourId).getARGB(), 0xFFFFFFFFu);
    EXPECT_EQ (look.findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), 0x00FFFFFFu);
    EXPECT_EQ (look.findColour (juce::Slider::rotarySliderFillColourId).getARGB(), 0x00FFFFFFu);

    RotaryDotSlider drawing (juce::Colour (0xFF870D0D), 2.0f, 0.07f, 0.1f);
    // Enabled and disabled knobs differ only in the value arc, which is transparent by default, so
    // both must give the same pixels here.
    for (const bool enabled : { true, false })
    {
        juce::Slider slider (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
        slider.setLookAndFeel (&drawing);
        slider.setBounds (0, 0, 194, 194);
        // A value of 3 on 0 to 6 is halfway, matching the position 0.5 passed to geometry below.
        slider.setRange (0.0, 6.0, 1.0);
        slider.setValue (3.0, juce::dontSendNotification);
        slider.setEnabled (enabled);

        const auto image = render (slider);
        const auto knob = drawing.geometry (0, 0, 194, 194, 0.5f, startAngle, endAngle);
        SCOPED_TRACE (enabled);
        EXPECT_EQ (pixel (image, knob.dotCentre).getARGB(), 0xFFFFFFFFu);                     // the dot
        EXPECT_EQ (pixel (image, knob.centre + juce::Point<float> (0, 30)).getARGB(), 0xFF870D0Du); // the disc
        // The disc ends at y = 193 and the 2 pixel rim is centred on that edge, so row 193 falls
        // in the rim's outer half.
        EXPECT_GT (pixel (image, { 97.0f, 193.0f }).getBrightness(), 0.9f);                   // the rim, bottom
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);                                     // outside the disc
        slider.setLookAndFeel (nullptr);
    }
}

TEST (RotaryDotSlider, ASlidersOwnColoursPaintTheDotAndArcs)
{
    RotaryDotSlider look (juce::Colours::black, 2.0f, 0.1f, 0.2f);
    juce::Slider slider (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
    slider.setLookAndFeel (&look);
    slider.setBounds (0, 0, 68, 68);
    slider.setRange (0.0, 1.0);
    slider.setValue (1.0, juce::dontSendNotification);
    // Colours set on the slider itself take precedence over those of its look.
    slider.setColour (juce::Slider::thumbColourId, juce::Colour (0xFF00FF00));
    slider.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xFFFF0000));

    const auto image = render (slider);
    const auto knob = look.geometry (0, 0, 68, 68, 1.0f, startAngle, endAngle);
    EXPECT_EQ (pixel (image, knob.dotCentre).getARGB(), 0xFF00FF00u);

    // Halfway along the value arc, away from the dot: the slider's fill colour.
    const auto angle = juce::MathConstants<float>::twoPi - juce::MathConstants<float>::halfPi;
    // At full value the arc covers the whole sweep, so its middle is at the top, while the dot
    // sits at the far end and can't hide it.
    const auto onArc = knob.centre + juce::Point<float> (knob.arcRadius * std::cos (angle), knob.arcRadius * std::sin (angle));
    EXPECT_EQ (pixel (image, onArc).getARGB(), 0xFFFF0000u);
    slider.setLookAndFeel (nullptr);
}

TEST (RotaryDotSlider, TransparentDiscAndNoRimLeaveOnlyTheDot)
{
    // The degrader's values: the skin's own knob artwork shows, with the white dot over it.
    RotaryDotSlider look (juce::Colour (0x00FFFFFF), 0.0f, 0.07f, 0.1f);
    juce::Slider slider (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
    slider.setLookAndFeel (&look);
    slider.setBounds (0, 0, 157, 157);
    slider.setRange (1.0, 100.0, 0.1);
    slider.setValue (100.0, juce::dontSendNotification);

    const auto image = render (slider);
    const auto knob = look.geometry (0, 0, 157, 157, 1.0f, startAngle, endAngle);
    // Each painted pixel must have its centre within the dot's radius plus 1.5 pixels for the soft
    // edge: 15.7 / 2 + 1.5 = 9.35.
    int opaque = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 0)
            {
                ++opaque;
                EXPECT_LE (juce::Point<float> ((float) x + 0.5f, (float) y + 0.5f).getDistanceFrom (knob.dotCentre),
                           knob.dotDiameter * 0.5f + 1.5f) << x << ", " << y;
            }
    // Without this an empty picture would pass, as the loop would have nothing to check. A dot
    // 15.7 pixels across covers about 194 pixels.
    EXPECT_GT (opaque, 100);
    slider.setLookAndFeel (nullptr);
}
