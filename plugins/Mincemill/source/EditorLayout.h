#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Mincemill editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace MincemillLayout
{
inline constexpr int editorWidth = 650, editorHeight = 500;

inline const juce::Rectangle<int> timeKnob { 229, 146, 193, 193 };
inline const juce::Rectangle<int> timeValueLabel { 290, 110, 69, 27 };
inline const juce::Rectangle<int> inputKnob { 71, 408, 55, 55 };
inline const juce::Rectangle<int> inputValueLabel { 69, 385, 60, 21 };
inline const juce::Rectangle<int> mixKnob { 297, 408, 55, 55 };
inline const juce::Rectangle<int> mixValueLabel { 295, 385, 60, 21 };
inline const juce::Rectangle<int> outputKnob { 524, 408, 55, 55 };
inline const juce::Rectangle<int> outputValueLabel { 522, 385, 60, 21 };
}
