#pragma once

#include <juce_graphics/juce_graphics.h>

/** The Grimshell Clipper editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace GrimshellClipperLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> gainKnob { 40, 85, 174, 174 };
inline const juce::Rectangle<int> outputKnob { 590, 85, 174, 174 };
inline const juce::Rectangle<int> slopeKnob { 269, 280, 80, 80 };
inline const juce::Rectangle<int> oversamplingKnob { 451, 280, 80, 80 };
}
