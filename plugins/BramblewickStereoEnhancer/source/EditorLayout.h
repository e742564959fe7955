#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Bramblewick Stereo Enhancer editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace BramblewickStereoEnhancerLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> widenessKnob { 451, 123, 174, 174 };
inline const juce::Rectangle<int> lowBypassKnob { 366, 218, 80, 80 };
inline const juce::Rectangle<int> panKnob { 629, 218, 80, 80 };
inline const juce::Rectangle<int> checkMonoSwitch { 445, 350, 60, 20 };
}
