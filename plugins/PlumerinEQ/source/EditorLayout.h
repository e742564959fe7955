#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Plumerin EQ editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace PlumerinEQLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> midAirKnob { 29, 76, 174, 174 };
inline const juce::Rectangle<int> highAirKnob { 597, 76, 174, 174 };
inline const juce::Rectangle<int> subKnob { 191, 280, 80, 80 };
inline const juce::Rectangle<int> band40HzKnob { 275, 280, 80, 80 };
inline const juce::Rectangle<int> band160HzKnob { 360, 280, 80, 80 };
inline const juce::Rectangle<int> band650HzKnob { 445, 280, 80, 80 };
inline const juce::Rectangle<int> band2500HzKnob { 529, 280, 80, 80 };
}
