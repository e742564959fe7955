#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Plumpkin Saturation editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace PlumpkinSaturationLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> inputKnob { 473, 59, 230, 230 };
inline const juce::Rectangle<int> mixKnob { 434, 249, 135, 135 };
inline const juce::Rectangle<int> outputKnob { 607, 249, 135, 135 };
}
