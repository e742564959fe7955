#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Zorbex Sample Rate Degrader editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace ZorbexSampleRateDegraderLayout
{
inline constexpr int editorWidth = 600, editorHeight = 400;

inline const juce::Rectangle<int> degradeKnob { 357, 135, 157, 157 };
inline const juce::Rectangle<int> degradeValueLabel { 400, 110, 72, 16 };
}
