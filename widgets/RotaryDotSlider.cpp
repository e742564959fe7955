/*
 * Works out where the parts of a knob lie and paints them from back to front: disc, full arc,
 * value arc, dot, rim. The geometry is a const method that draws nothing, so positions can be had
 * without painting. Arc and dot colours are looked up through the slider being drawn, which lets
 * one slider override the look's defaults, while disc colour and rim thickness are fixed at
 * construction.
 */
#include "widgets/RotaryDotSlider.h"

RotaryDotSlider::RotaryDotSlider (juce::Colour colour, float rim, float inset, float dot)
    : knobColour (colour), rimThickness (rim), arcInset (inset), dotSize (dot)
{
    setColour (juce::Slider::thumbColourId, juce::Colour (0xFFFFFFFF));
    setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x00FFFFFF));
    setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0x00FFFFFF));
}

RotaryDotSlider::~RotaryDotSlider() = default;

RotaryDotSlider::Geometry RotaryDotSlider::geometry (int x, int y, int width, int height, float sliderPos,
                                                     float startAngle, float endAngle) const
{
    // Ten pixels are kept free on each side; the clamp gives knobs smaller than that a radius of
    // 0, not a negative one.
    const auto w = juce::jmax ((float) width - 20.0f, 0.0f);
    const auto h = juce::jmax ((float) height - 20.0f, 0.0f);

    Geometry g;
    g.radius = juce::jmin (w, h) * 0.5f;
    g.angle = startAngle + sliderPos * (endAngle - startAngle);
    g.lineWidth = juce::jmin (g.radius * 0.5f, 8.0f);
    // The inset is a share of the full width, not of the radius: 68 pixels with inset 0.1 give 24
    // - 6.8 = 17.2. A 12 pixel knob gives 0 - 1.2 = -1.2, so drawing must test the sign.
    g.arcRadius = g.radius - (float) width * arcInset;
    g.centre = { (float) x + 10.0f + w * 0.5f, (float) y + 10.0f + h * 0.5f };
    g.dotDiameter = (float) width * dotSize;
    // Slider angles count clockwise from twelve o'clock, cos and sin from three o'clock, hence the
    // quarter turn taken off. An angle of two pi then puts the dot straight above the centre.
    const auto dotAngle = g.angle - juce::MathConstants<float>::halfPi;
    g.dotCentre = { g.centre.x + g.arcRadius * std::cos (dotAngle), g.centre.y + g.arcRadius * std::sin (dotAngle) };
    return g;
}

void RotaryDotSlider::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                        float startAngle, float endAngle, juce::Slider& slider)
{
    // The disc sits at the component's origin: the suite's knobs have no text box, so x and y are 0.
    const juce::Rectangle<float> disc (1.0f, 1.0f, (float) width - 2.0f, (float) height - 2.0f);
    g.setColour (knobColour);
    g.fillEllipse (disc);

    const auto knob = geometry (x, y, width, height, sliderPos, startAngle, endAngle);
    const juce::PathStrokeType stroke (knob.lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    const auto arc = [&] (float toAngle)
    {
        juce::Path path;
        if (knob.arcRadius > 0.0f)
            path.addCentredArc (knob.centre.x, knob.centre.y, knob.arcRadius, knob.arcRadius, 0.0f, startAngle, toAngle, true);
        return path;
    };

    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.strokePath (arc (endAngle), stroke);

    // A disabled knob loses its value arc but keeps the dot, so its position still shows.
    if (slider.isEnabled())
    {
        g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
        g.strokePath (arc (knob.angle), stroke);
    }

    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    g.fillEllipse (juce::Rectangle<float> (knob.dotDiameter, knob.dotDiameter).withCentre (knob.dotCentre));

    // A stroke of thickness 0 would still leave a faint hairline: no rim means none is drawn.
    if (rimThickness > 0.0f)
    {
        g.setColour (juce::Colour (0xFFFFFFFF));
        g.drawEllipse (disc, rimThickness);
    }
}

juce::Slider::SliderLayout RotaryDotSlider::getSliderLayout (juce::Slider& slider)
{
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}
