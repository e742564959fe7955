/*
 * Checks the label look's font and its painting. The font tests query getLabelFont directly; the
 * painting tests call drawLabel on a cleared offscreen image and inspect the pixels, so neither a
 * window nor the label's own paint code takes part.
 */
#include "widgets/ValueLabel.h"
#include <gtest/gtest.h>

namespace
{
    juce::Image render (ValueLabel& look, juce::Label& label)
    {
        juce::Image image (juce::Image::ARGB, label.getWidth(), label.getHeight(), true);
        juce::Graphics g (image);
        look.drawLabel (g, label);
        return image;
    }

    int pixelsOfColour (const juce::Image& image, juce::Colour colour)
    {
        int count = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                count += image.getPixelAt (x, y) == colour ? 1 : 0;
        return count;
    }
}

TEST (ValueLabel, UsesTheEmbeddedTypefaceAtItsOwnSize)
{
    ValueLabel look (juce::Colour (0x4C000000), juce::Colours::white, 15.0f, 0.02f);
    juce::Label label;
    // A clearly different height on the label makes the test fail if the look ever falls back to
    // the label's font.
    label.setFont (juce::Font (40.0f));

    const auto font = look.getLabelFont (label);
    EXPECT_EQ (font.getTypefaceName(), "DM Sans");
    EXPECT_EQ (font.getTypefaceStyle(), "Regular");
    EXPECT_FLOAT_EQ (font.getHeight(), 15.0f);
    EXPECT_FLOAT_EQ (font.getExtraKerningFactor(), 0.02f);
}

TEST (ValueLabel, LabelsShareOneTypefaceThatOutlivesEachOfThem)
{
    auto first = std::make_unique<ValueLabel> (juce::Colours::black, juce::Colours::white, 15.0f, 0.0f);
    ValueLabel second (juce::Colours::black, juce::Colours::white, 12.0f, 0.0f);
    juce::Label label;
    EXPECT_EQ (first->getLabelFont (label).getTypefacePtr(), second.getLabelFont (label).getTypefacePtr());

    // With the first look gone, the second must still have a working typeface; measuring a text
    // needs its glyphs, not just its name.
    first.reset();
    EXPECT_EQ (second.getLabelFont (label).getTypefaceName(), "DM Sans");
    EXPECT_GT (second.getLabelFont (label).getStringWidthFloat ("100.00 %"), 10.0f);
}

TEST (ValueLabel, FillsItsBackgroundUnlessFullyTransparent)
{
    // The last case has full red but alpha 0, so it must leave no trace.
    struct Case { juce::uint32 background; bool filled; };
    for (const auto& c : { Case { 0x4C000000, true }, Case { 0xFF204080, true }, Case { 0x00FF0000, false } })
    {
        ValueLabel look (juce::Colour (c.background), juce::Colours::white, 15.0f, 0.02f);
        juce::Label label;
        label.setSize (100, 16);   // empty text: still filled

        const auto image = render (look, label);
        const auto corner = image.getPixelAt (0, 0);
        EXPECT_EQ (corner.getAlpha() > 0, c.filled) << juce::String::toHexString ((int) c.background);
        // All 1600 pixels must equal the corner, which shows an even fill; in the transparent case
        // they all stay clear.
        EXPECT_EQ (pixelsOfColour (image, corner), 100 * 16);
    }
}

TEST (ValueLabel, DrawsTheTextCentred)
{
    ValueLabel look (juce::Colour (0xFF000000), juce::Colour (0xFFFFFFFF), 15.0f, 0.02f);
    juce::Label label;
    label.setSize (100, 16);
    label.setText ("0 dB", juce::dontSendNotification);

    const auto image = render (look, label);
    // The bounds start out reversed so that the first bright pixel sets all four. If there is
    // none, right stays at -1, below left, and the assertion after the loop ends the test before
    // the averages are taken.
    int left = 100, right = -1, top = 16, bottom = -1;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 100; ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.5f)
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x);
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y);
            }
    ASSERT_GE (right, left);
    // The middle of the visible glyphs is compared, which need not match the middle of the text
    // box exactly, hence the 2 pixel tolerance.
    EXPECT_NEAR ((left + right) * 0.5, 50.0, 2.0);
    EXPECT_NEAR ((top + bottom) * 0.5, 8.0, 2.0);
}
