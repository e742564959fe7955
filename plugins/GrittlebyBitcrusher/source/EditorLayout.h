#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Grittleby Bitcrusher editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace GrittlebyBitcrusherLayout
{
inline constexpr int editorWidth = 800, editorHeight = 500;

inline const juce::Rectangle<int> bitDepthKnob { 45, 120, 210, 210 };
inline const juce::Rectangle<int> gainKnob { 543, 176, 96, 96 };
inline const juce::Rectangle<int> mixKnob { 658, 176, 96, 96 };
}
