/*
 * Draws the level and gain histories by reducing each to a fixed number of columns, whatever its
 * length. columnRange picks the values behind a column, paint takes their peak or their mean, and
 * columnPath turns the results into points. A timer requests the repaints.
 */
#include "source/AudioDisplay.h"
#include "dsp/HistoryRing.h"

namespace
{
    constexpr float cornerSize = 20.0f, outlineThickness = 4.0f;

    /** The first and last index (both inclusive) that column i covers; neighbours share a boundary. */
    std::pair<size_t, size_t> columnRange (int column, size_t count)
    {
        // With 132300 values a column is about 361.5 wide: column 0 covers 0 to 361 and column 1
        // covers 361 to 722. The count must not be 0, or count - 1 would wrap round.
        const auto width = (float) count / (float) AudioDisplay::columns;
        const auto first = (size_t) ((float) column * width);
        const auto last = std::min ((size_t) ((float) (column + 1) * width), count - 1);
        return { first, last };
    }

    template <typename ColumnValue>
    juce::Path columnPath (ColumnValue&& valueOf)
    {
        juce::Path path;
        for (int i = 0; i < AudioDisplay::columns; ++i)
        {
            // Screen y grows downwards, so a value of 1 lies at 244.6 - 60.8 = 183.8 and 0 on the
            // baseline.
            const juce::Point<float> point ((float) i + AudioDisplay::firstColumnX,
                                            AudioDisplay::baselineY - AudioDisplay::heightScale * valueOf (i));
            if (i == 0)
                path.startNewSubPath (point);
            else
                path.lineTo (point);
        }
        return path;
    }
}

AudioDisplay::AudioDisplay()
    : inputLevels ((size_t) HistoryRing::length, 0.0f),
      gainCurve ((size_t) HistoryRing::length, 0.0f)
{
    startTimer (8);
}

AudioDisplay::~AudioDisplay() = default;

juce::Rectangle<int> AudioDisplay::repaintArea()
{
    // The outline is centred on the frame's edge and reaches 2 pixels beyond it, which the 4-pixel
    // margin covers.
    return frame.expanded (outlineThickness).getSmallestIntegerContainer();
}

void AudioDisplay::timerCallback()
{
    // Only the frame changes: repainting the whole editor would redraw the stretched skin each time.
    repaint (repaintArea());
}

void AudioDisplay::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xFF000000));
    g.fillRoundedRectangle (frame, cornerSize);
    g.setColour (juce::Colour (0xFFFFFFFF));
    g.drawRoundedRectangle (frame, cornerSize, outlineThickness);

    if (! inputLevels.empty())
    {
        auto silhouette = columnPath ([this] (int column)
        {
            const auto [first, last] = columnRange (column, inputLevels.size());
            auto level = 0.0f;
            for (auto k = first; k <= last; ++k)
                level = std::max (level, inputLevels[k]);
            return level;
        });
        // Runs down to the baseline and back, so the fill covers the area under the peaks.
        silhouette.lineTo (rightEndX, baselineY);
        silhouette.lineTo (firstColumnX, baselineY);
        silhouette.closeSubPath();
        g.setColour (juce::Colour (0xFFFFFFFF));
        g.fillPath (silhouette);
    }

    if (! gainCurve.empty())
    {
        const auto line = columnPath ([this] (int column)
        {
            const auto [first, last] = columnRange (column, gainCurve.size());
            auto sum = 0.0f;
            for (auto k = first; k <= last; ++k)
                sum += gainCurve[k];
            // Both ends are inclusive, so the divisor is at least 1.
            return sum / (float) (last - first + 1);
        });
        g.setColour (juce::Colour (0xFF808080));
        g.strokePath (line, juce::PathStrokeType (3.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
}
