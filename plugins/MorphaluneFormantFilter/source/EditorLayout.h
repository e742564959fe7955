#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Morphalune Formant Filter editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace MorphaluneFormantFilterLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> widthKnob { 79, 82, 174, 174 };
inline const juce::Rectangle<int> mixKnob { 548, 82, 174, 174 };
inline const juce::Rectangle<int> inputKnob { 121, 292, 80, 80 };
inline const juce::Rectangle<int> aVowelKnob { 241, 292, 80, 80 };
inline const juce::Rectangle<int> eeVowelKnob { 360, 292, 80, 80 };
inline const juce::Rectangle<int> uVowelKnob { 480, 292, 80, 80 };
inline const juce::Rectangle<int> outputKnob { 599, 292, 80, 80 };
}
