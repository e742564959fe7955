#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A rotary knob drawn as a filled disc with a thin white rim and a small dot whose angle shows the
    value. The value arcs are drawn in the slider's outline and fill colours, which this look sets to
    transparent, so by default only disc, dot and rim show. Must outlive every slider using it (or
    those sliders must drop it first). */
class RotaryDotSlider : public juce::LookAndFeel_V4
{
public:
    RotaryDotSlider (juce::Colour knobColour, float rimThickness, float arcInset, float dotSize);
    ~RotaryDotSlider() override;

    /** Where the pieces of a knob go, in the slider's own coordinates. */
    struct Geometry
    {
        juce::Point<float> centre;
        float radius = 0, arcRadius = 0, lineWidth = 0, dotDiameter = 0, angle = 0;
        juce::Point<float> dotCentre;
    };

    Geometry geometry (int x, int y, int width, int height, float sliderPos, float startAngle, float endAngle) const;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

private:
    const juce::Colour knobColour;
    const float rimThickness, arcInset, dotSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RotaryDotSlider)
};
