#pragma once

#include "source/EditorLayout.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

/** The scrolling picture of the recent input level (a white silhouette of each column's peak) and of
    the applied gain (a grey line of each column's mean), inside a black rounded frame. Lies over the
    whole editor and draws nothing outside its frame; repaints the frame every 8 ms. */
class AudioDisplay : public juce::Component,
                     private juce::Timer
{
public:
    AudioDisplay();
    ~AudioDisplay() override;

    void paint (juce::Graphics& g) override;

    /** Input levels and applied gains, oldest first (any length; an empty one is not drawn). */
    std::vector<float> inputLevels, gainCurve;

    static constexpr const juce::Rectangle<float>& frame = ThumpwellSidechainEffectLayout::displayFrame;
    static constexpr int columns = 366;
    static constexpr float firstColumnX = 73.8f, baselineY = 244.6f, heightScale = 60.8f, rightEndX = 440.2f;

    /** The area each repaint covers: the frame with its outline. */
    static juce::Rectangle<int> repaintArea();

private:
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioDisplay)
};
