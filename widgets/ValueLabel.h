#pragma once

#include "frame/editor/EmbeddedTypeface.h"

/** A value label drawn as a plain block of one background colour with its text centred on one line,
    in the embedded DM Sans Regular. The label's own colours, font and justification are not used.
    Must outlive every label using it (or those labels must drop it first). */
class ValueLabel : public juce::LookAndFeel_V4
{
public:
    ValueLabel (juce::Colour backgroundColour, juce::Colour textColour, float fontHeight, float extraKerning);
    ~ValueLabel() override;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

private:
    const mg::SharedDMSans dmSans;
    const juce::Colour backgroundColour, textColour;
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueLabel)
};
