#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Trillbug Pitch Shifter editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace TrillbugPitchShifterLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> pitchKnob { 79, 82, 174, 174 };
inline const juce::Rectangle<int> formantKnob { 548, 82, 174, 174 };
inline const juce::Rectangle<int> formantLinkSwitch { 578, 286, 34, 16 };
inline const juce::Rectangle<int> filterKnob { 265, 292, 80, 80 };
inline const juce::Rectangle<int> driveKnob { 361, 292, 80, 80 };
inline const juce::Rectangle<int> mixKnob { 456, 292, 80, 80 };
}
