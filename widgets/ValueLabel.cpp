#include "widgets/ValueLabel.h"
#include "MarrowgateFonts.h"

ValueLabel::SharedTypeface::SharedTypeface()
    : typeface (juce::Typeface::createSystemTypefaceFor (MarrowgateFonts::DMSansRegular_ttf,
                                                         (size_t) MarrowgateFonts::DMSansRegular_ttfSize))
{
}

ValueLabel::ValueLabel (juce::Colour background, juce::Colour text, float fontHeight, float extraKerning)
    : backgroundColour (background), textColour (text), font (sharedTypeface->typeface)
{
    font.setHeight (fontHeight);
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
