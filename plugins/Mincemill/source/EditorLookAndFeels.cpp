/*
 * Draws the knobs and value labels of the editor through four look-and-feel classes, a large and a
 * small one for each. Each constructor sets colours that the drawing code later looks up, and the
 * transparent ones let whatever lies behind show through. The slider classes differ in the
 * geometry they compute, then share one drawing routine; the label classes share one text editor
 * background.
 */
#include "source/PluginEditor.h"

using Editor = MincemillAudioProcessorEditor;

namespace
{
    void useThumbOnlyColours (juce::LookAndFeel& lookAndFeel)
    {
        // Both arcs have an alpha of 00, so drawKnob() still strokes them but just the white thumb
        // is visible.
        lookAndFeel.setColour (juce::Slider::thumbColourId, juce::Colour (0xFFFFFFFF));
        lookAndFeel.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x00FFFFFF));
        lookAndFeel.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0x00FFFFFF));
    }

    void useBareLabelColours (juce::LookAndFeel& lookAndFeel)
    {
        // White text on transparent surroundings, also while the label is being edited.
        lookAndFeel.setColour (juce::Label::textColourId, juce::Colour (0xFFFFFFFF));
        lookAndFeel.setColour (juce::Label::outlineColourId, juce::Colour (0x00FFFFFF));
        lookAndFeel.setColour (juce::Label::backgroundColourId, juce::Colour (0x00FFFFFF));
        lookAndFeel.setColour (juce::Label::outlineWhenEditingColourId, juce::Colour (0x00FFFFFF));
    }

    // Angles are in radians, clockwise from the top. With a radius of 0 or less the path stays
    // empty and the stroke draws nothing, which covers sliders too small for an arc.
    void strokeArc (juce::Graphics& g, const KnobGeometry& knob, float fromAngle, float toAngle, juce::Colour colour)
    {
        juce::Path arc;
        if (knob.arcRadius > 0.0f)
            arc.addCentredArc (knob.centre.x, knob.centre.y, knob.arcRadius, knob.arcRadius, 0.0f, fromAngle, toAngle, true);

        g.setColour (colour);
        g.strokePath (arc, juce::PathStrokeType (knob.lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // Paints from back to front: the full track, the arc up to the current value, then the thumb
    // on top. A disabled slider loses its value arc but keeps track and thumb.
    void drawKnob (juce::Graphics& g, const KnobGeometry& knob, float startAngle, float endAngle, juce::Slider& slider)
    {
        strokeArc (g, knob, startAngle, endAngle, slider.findColour (juce::Slider::rotarySliderOutlineColourId));

        if (slider.isEnabled())
            strokeArc (g, knob, startAngle, knob.valueAngle, slider.findColour (juce::Slider::rotarySliderFillColourId));

        // Colours are asked of the slider, so one set on the slider itself wins over the
        // look-and-feel's.
        g.setColour (slider.findColour (juce::Slider::thumbColourId));
        g.fillEllipse (juce::Rectangle<float> (knob.thumbDiameter, knob.thumbDiameter).withCentre (knob.thumbCentre));
    }

    void fillCentredTextEditor (juce::LookAndFeel_V4& lookAndFeel, juce::Graphics& g, int width, int height, juce::TextEditor& editor)
    {
        // This runs during painting, so the justification is set just when it differs; changing it
        // makes the editor lay out its text again.
        if (editor.getJustificationType() != juce::Justification::centred)
            editor.setJustification (juce::Justification::centred);

        // The qualified name calls the V4 version directly. A plain virtual call would land in the
        // override that called this function and recurse without end.
        lookAndFeel.juce::LookAndFeel_V4::fillTextEditorBackground (g, width, height, editor);
    }
}

//==============================================================================
Editor::LargeSliderLookAndFeel::LargeSliderLookAndFeel() { useThumbOnlyColours (*this); }

KnobGeometry Editor::LargeSliderLookAndFeel::geometry (juce::Rectangle<int> area, float sliderPos, float startAngle, float endAngle) noexcept
{
    // The lambda gives half the radius, capped at 8: a radius of 10 gives 5, a radius of 40 gives
    // 8 instead of 20.
    return KnobGeometry::of (area, sliderPos, startAngle, endAngle, 2.2f, [] (float radius) { return juce::jmin (8.0f, radius * 0.5f); });
}

void Editor::LargeSliderLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                       float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    // The same start and end angles go to the geometry and to the drawing, so the value arc begins
    // where the track does.
    drawKnob (g, geometry ({ x, y, width, height }, sliderPos, rotaryStartAngle, rotaryEndAngle), rotaryStartAngle, rotaryEndAngle, slider);
}

juce::Slider::SliderLayout Editor::LargeSliderLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    // Named explicitly to use the V2 layout of slider and text box, without dispatching back to
    // this override.
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}

//==============================================================================
Editor::SmallSliderLookAndFeel::SmallSliderLookAndFeel() { useThumbOnlyColours (*this); }

KnobGeometry Editor::SmallSliderLookAndFeel::geometry (juce::Rectangle<int> area, float sliderPos, float startAngle, float endAngle) noexcept
{
    // Here the lambda has no cap and grows with the knob: a radius of 10 gives 3.5, a radius of 40
    // gives 14.
    return KnobGeometry::of (area, sliderPos, startAngle, endAngle, 2.3f, [] (float radius) { return radius * 0.35f; });
}

void Editor::SmallSliderLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                                       float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    drawKnob (g, geometry ({ x, y, width, height }, sliderPos, rotaryStartAngle, rotaryEndAngle), rotaryStartAngle, rotaryEndAngle, slider);
}

juce::Slider::SliderLayout Editor::SmallSliderLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}

//==============================================================================
Editor::LargeLabelLookAndFeel::LargeLabelLookAndFeel() { useBareLabelColours (*this); }

void Editor::LargeLabelLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // Passes itself on so that the shared helper can call the V4 background with this object's
    // colours.
    fillCentredTextEditor (*this, g, width, height, editor);
}

// Left empty so that no frame or focus outline appears around the text while a value is typed.
void Editor::LargeLabelLookAndFeel::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) {}

Editor::SmallLabelLookAndFeel::SmallLabelLookAndFeel() { useBareLabelColours (*this); }

void Editor::SmallLabelLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    fillCentredTextEditor (*this, g, width, height, editor);
}

// Empty for the same reason as in the large label: the base would draw an outline here.
void Editor::SmallLabelLookAndFeel::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) {}
