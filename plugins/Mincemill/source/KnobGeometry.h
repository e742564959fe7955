#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where the parts of a rotary knob go inside a slider's area: a ring of `lineWidth` around the
    centre, reduced by 10 pixels on every side, and a round thumb on the ring at the value's angle. */
struct KnobGeometry
{
    juce::Point<float> centre;
    float radius = 0.0f;
    float lineWidth = 0.0f;
    float arcRadius = 0.0f;
    float valueAngle = 0.0f;
    juce::Point<float> thumbCentre;
    float thumbDiameter = 0.0f;

    /** `divisor` sets the radius from the area's shorter side; `lineWidthFor` the ring's width
        from the radius. */
    static KnobGeometry of (juce::Rectangle<int> area, float sliderPos, float startAngle, float endAngle,
                            float divisor, float (*lineWidthFor) (float radius)) noexcept
    {
        KnobGeometry k;
        const auto w = static_cast<float> (juce::jmax (area.getWidth() - 20, 0));
        const auto h = static_cast<float> (juce::jmax (area.getHeight() - 20, 0));
        k.centre = { static_cast<float> (area.getX()) + 10.0f + w / 2.0f,
                     static_cast<float> (area.getY()) + 10.0f + h / 2.0f };
        k.radius = juce::jmin (w, h) / divisor;
        k.valueAngle = startAngle + sliderPos * (endAngle - startAngle);
        k.lineWidth = lineWidthFor (k.radius);
        k.arcRadius = k.radius - k.lineWidth * 0.5f;

        const auto angle = k.valueAngle - juce::MathConstants<float>::halfPi;
        k.thumbCentre = { k.centre.x + k.arcRadius * std::cos (angle), k.centre.y + k.arcRadius * std::sin (angle) };
        k.thumbDiameter = 2.0f * k.lineWidth;
        return k;
    }
};
