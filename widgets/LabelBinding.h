#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

/** Ties an editable value label to a knob, both ways: the label shows the knob's value as text (set
    without notification, so the two never call each other in a loop), and text typed into the label
    sets the knob synchronously, which limits it to the knob's range and interval. */
namespace LabelBinding
{
    using ValueToText = std::function<juce::String (double value)>;
    using TextToValue = std::function<double (const juce::String& text)>;

    void bindValueLabel (juce::Slider& slider, juce::Label& label, ValueToText toText, TextToValue fromText);

    /** The value with `decimals` decimals and the suffix; "0" and the suffix for values strictly
        between -0.005 and 0.005 (so never "-0.00"). */
    juce::String numberText (double value, int decimals, const juce::String& suffix);

    /** Typed text with every occurrence of the suffix removed, trimmed, read as its leading number
        (0 when there is none, and for text that reads as infinite or not a number). */
    double numberFromText (const juce::String& text, const juce::String& suffix);
}
