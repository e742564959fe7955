#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Wandrel Pitch Vibrato Effect editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace WandrelPitchVibratoEffectLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> vibratoKnob { 460, 126, 170, 170 };
inline const juce::Rectangle<int> rateKnob { 373, 221, 80, 80 };
inline const juce::Rectangle<int> mixKnob { 637, 221, 80, 80 };
inline const juce::Rectangle<int> syncSwitch { 495, 342, 35, 35 };
}
