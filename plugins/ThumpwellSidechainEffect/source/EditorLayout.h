#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Thumpwell Sidechain Effect editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace ThumpwellSidechainEffectLayout
{
inline constexpr int editorWidth = 500, editorHeight = 700;

// The audio display's black frame; the skin prints a recessed bed around it.
inline const juce::Rectangle<float> displayFrame { 28.0f, 142.0f, 458.0f, 114.0f };

inline const juce::Rectangle<int> shapeKnob { 153, 299, 194, 194 };
inline const juce::Rectangle<int> shapeValueLabel { 200, 273, 100, 16 };
inline const juce::Rectangle<int> rateKnob { 21, 426, 68, 68 };
inline const juce::Rectangle<int> rateValueLabel { 5, 404, 100, 16 };
inline const juce::Rectangle<int> offsetKnob { 411, 426, 68, 68 };
inline const juce::Rectangle<int> offsetValueLabel { 395, 404, 100, 16 };
inline const juce::Rectangle<int> inputKnob { 82, 582, 68, 68 };
inline const juce::Rectangle<int> inputValueLabel { 67, 563, 100, 16 };
inline const juce::Rectangle<int> mixKnob { 216, 582, 68, 68 };
inline const juce::Rectangle<int> mixValueLabel { 200, 563, 100, 16 };
inline const juce::Rectangle<int> outputKnob { 350, 582, 68, 68 };
inline const juce::Rectangle<int> outputValueLabel { 334, 563, 100, 16 };
}
