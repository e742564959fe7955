#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Glimmerly Air Enhancer editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace GlimmerlyAirEnhancerLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> airKnob { 431, 146, 170, 170 };
inline const juce::Rectangle<int> freqKnob { 345, 239, 80, 80 };
inline const juce::Rectangle<int> gainKnob { 608, 239, 80, 80 };
}
