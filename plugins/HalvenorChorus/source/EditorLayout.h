#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Halvenor Chorus editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace HalvenorChorusLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> depthKnob { 79, 82, 174, 174 };
inline const juce::Rectangle<int> mixKnob { 548, 82, 174, 174 };
inline const juce::Rectangle<int> inputKnob { 121, 292, 80, 80 };
inline const juce::Rectangle<int> rateKnob { 241, 292, 80, 80 };
inline const juce::Rectangle<int> delayKnob { 360, 292, 80, 80 };
inline const juce::Rectangle<int> feedbackKnob { 480, 292, 80, 80 };
inline const juce::Rectangle<int> outputKnob { 599, 292, 80, 80 };
}
