#include "source/AudioDisplay.h"
#include "tests/support/PluginTestSupport.h"

namespace
{
    juce::Image render (AudioDisplay& display)
    {
        display.setBounds (0, 0, 500, 700);
        juce::Image image (juce::Image::ARGB, 500, 700, true);
        juce::Graphics g (image);
        display.paint (g);
        return image;
    }

    juce::uint32 argb (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y).getARGB(); }

    constexpr juce::uint32 black = 0xFF000000, white = 0xFFFFFFFF, grey = 0xFF808080;
}

TEST (AudioDisplay, ZerosDrawBothLinesOnTheBaseline)
{
    AudioDisplay display;
    const auto image = render (display);

    // The frame: black inside, its white outline at the edge.
    EXPECT_EQ (argb (image, 250, 160), black);
    EXPECT_EQ (argb (image, 250, 142), white);
    EXPECT_EQ (argb (image, 28, 200), white);

    // The grey gain line (3 px) lies over the flat silhouette on y 244.6; above and below it black.
    EXPECT_EQ (argb (image, 250, 244), grey);
    EXPECT_EQ (argb (image, 100, 244), grey);
    EXPECT_EQ (argb (image, 250, 240), black);
    EXPECT_EQ (argb (image, 250, 249), black);
}

TEST (AudioDisplay, FullScaleFillsTheFrameAsTheScaleSays)
{
    AudioDisplay display;
    std::fill (display.inputLevels.begin(), display.inputLevels.end(), 1.0f);
    std::fill (display.gainCurve.begin(), display.gainCurve.end(), 0.5f);
    const auto image = render (display);

    // The silhouette spans x 73.8 to 440.2 and y 183.8 to 244.6.
    for (const auto& [x, y] : std::vector<std::pair<int, int>> { { 75, 185 }, { 250, 200 }, { 438, 240 }, { 250, 185 } })
        EXPECT_EQ (argb (image, x, y), white) << x << ", " << y;
    for (const auto& [x, y] : std::vector<std::pair<int, int>> { { 250, 182 }, { 72, 200 }, { 442, 200 }, { 250, 247 } })
        EXPECT_EQ (argb (image, x, y), black) << x << ", " << y;

    // The mean gain 0.5 draws the grey line at 244.6 - 30.4 = 214.2.
    EXPECT_EQ (argb (image, 250, 214), grey);
    EXPECT_EQ (argb (image, 250, 218), white);
}

TEST (AudioDisplay, ColumnsTakePeaksOfLevelsAndMeansOfGains)
{
    AudioDisplay display;
    // One short peak in the middle column and a gain that is 1 over half of every column.
    const auto middle = display.inputLevels.size() / 2;
    display.inputLevels[middle] = 1.0f;
    display.inputLevels[10] = -1.0f;   // drawn as 0
    for (size_t k = 0; k < display.gainCurve.size(); k += 2)
        display.gainCurve[k] = 1.0f;

    const auto image = render (display);
    auto brightest = 0.0f;                             // the peak stays visible, one column wide
    for (int x = 250; x < 264; ++x)
        brightest = juce::jmax (brightest, image.getPixelAt (x, 200).getBrightness());
    EXPECT_GT (brightest, 0.8f);
    EXPECT_EQ (argb (image, 74, 248), black);          // nothing below the baseline at the negative value
    EXPECT_EQ (argb (image, 150, 214), grey);          // mean 0.5
}

TEST (AudioDisplay, ShortAndEmptyVectorsAreDrawnWithoutReadingOutside)
{
    AudioDisplay display;
    display.inputLevels = { 1.0f, 0.0f, 1.0f };
    display.gainCurve.clear();
    const auto image = render (display);
    EXPECT_EQ (argb (image, 75, 190), white);
    EXPECT_EQ (argb (image, 436, 190), white);
    EXPECT_EQ (argb (image, 250, 244), black);   // no gain line, and the silhouette is flat there
}

TEST (AudioDisplay, NothingIsDrawnOutsideTheFrame)
{
    AudioDisplay display;
    std::fill (display.inputLevels.begin(), display.inputLevels.end(), 1.0f);
    std::fill (display.gainCurve.begin(), display.gainCurve.end(), 1.0f);
    const auto image = render (display);

    const auto inside = AudioDisplay::frame.expanded (2.5f);
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 500; ++x)
            if (! inside.contains ((float) x + 0.5f, (float) y + 0.5f))
            {
                ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;
            }

    EXPECT_TRUE (AudioDisplay::repaintArea().contains (inside.getSmallestIntegerContainer()));
    EXPECT_LT (AudioDisplay::repaintArea().getHeight(), 130);
}
