#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Sets a dot knob and its value label up the way both editors that use them do: the knob turns by
    vertical drag, has no text box and a pointing-hand cursor; the label starts editing on a single
    click and keeps typed text when it loses focus; both get their looks and are shown in `parent`. */
void setUpKnobWithLabel (juce::Component& parent, juce::Slider& knob, juce::LookAndFeel& knobLook,
                         juce::Label& label, juce::LookAndFeel& labelLook);
