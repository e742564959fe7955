/*
 * Configures a knob and a label owned by the caller; only pointers to the two looks are kept, so
 * the looks must stay alive until the controls drop them.
 */
#include "widgets/KnobWithLabel.h"

void setUpKnobWithLabel (juce::Component& parent, juce::Slider& knob, juce::LookAndFeel& knobLook,
                         juce::Label& label, juce::LookAndFeel& labelLook)
{
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    knob.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    knob.setLookAndFeel (&knobLook);
    parent.addAndMakeVisible (knob);

    label.setLookAndFeel (&labelLook);
    label.setEditable (true, false, false);
    parent.addAndMakeVisible (label);
}
