#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Slowmire Delay editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace SlowmireDelayLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> timeKnob { 90, 112, 140, 140 };
inline const juce::Rectangle<int> timeValueLabel { 116, 80, 80, 23 };
inline const juce::Rectangle<int> feedbackKnob { 570, 112, 140, 140 };
inline const juce::Rectangle<int> feedbackValueLabel { 596, 80, 80, 23 };
inline const juce::Rectangle<int> pingPongSwitch { 574, 278, 130, 48 };
inline const juce::Rectangle<int> lowCutKnob { 260, 304, 60, 60 };
inline const juce::Rectangle<int> lowCutValueLabel { 250, 280, 80, 23 };
inline const juce::Rectangle<int> highCutKnob { 370, 304, 60, 60 };
inline const juce::Rectangle<int> highCutValueLabel { 360, 280, 80, 23 };
inline const juce::Rectangle<int> mixKnob { 480, 304, 60, 60 };
inline const juce::Rectangle<int> mixValueLabel { 470, 280, 80, 23 };
}
