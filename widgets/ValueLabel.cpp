/*
 * Paints labels with the colours and the font fixed at construction, whatever the label itself has
 * set.
 */
#include "widgets/ValueLabel.h"

// The font is built from dmSans, so dmSans must stay declared before it in the class: members are
// initialised in declaration order.
ValueLabel::ValueLabel (juce::Colour background, juce::Colour text, float fontHeight, float extraKerning)
    : backgroundColour (background), textColour (text), font (dmSans->withHeight (fontHeight))
{
    font.setExtraKerningFactor (extraKerning);
}

ValueLabel::~ValueLabel() = default;

void ValueLabel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (font);

    // While the label is edited its text editor shows the text.
    if (label.isBeingEdited())
        return;

    g.drawFittedText (label.getText(), juce::Rectangle<int> (label.getWidth(), label.getHeight()),
                      juce::Justification::centred, 1);
}

juce::Font ValueLabel::getLabelFont (juce::Label&)
{
    return font;
}
