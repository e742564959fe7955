/*
 * Links a slider and a label through their change callbacks, and converts between numbers and
 * suffixed text.
 */
#include "widgets/LabelBinding.h"
#include "frame/processor/ParameterText.h"
#include <cmath>

namespace LabelBinding
{

void bindValueLabel (juce::Slider& slider, juce::Label& label, ValueToText toText, TextToValue fromText)
{
    label.setText (toText (slider.getValue()), juce::dontSendNotification);

    // The callbacks hold references to both controls, so neither may be used after the other is
    // gone.
    slider.onValueChange = [&slider, &label, toText]
    {
        label.setText (toText (slider.getValue()), juce::dontSendNotification);
    };

    label.onTextChange = [&slider, &label, fromText]
    {
        slider.setValue (fromText (label.getText()), juce::sendNotificationSync);
    };
}

juce::String numberText (double value, int decimals, const juce::String& suffix)
{
    // The limits ignore `decimals`: 0.004 reads "0" even when three decimals are asked for.
    if (value > -0.005 && value < 0.005)
        return "0" + suffix;

    return juce::String ((float) value, decimals) + suffix;
}

double numberFromText (const juce::String& text, const juce::String& suffix)
{
    return mg::finiteTextNumber ((suffix.isEmpty() ? text : text.replace (suffix, "")).trim());
}

}
