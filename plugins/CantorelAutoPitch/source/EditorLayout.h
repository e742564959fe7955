#pragma once

#include <juce_graphics/juce_graphics.h>
#include <array>

/** The Cantorel Auto Pitch editor's size and where its controls sit, in editor pixels.
    The editor places its controls here and the skin generator prints their bodies here. */
namespace CantorelAutoPitchLayout
{
inline constexpr int editorWidth = 800, editorHeight = 400;

inline const juce::Rectangle<int> keyKnob { 382, 181, 80, 80 };
inline const juce::Rectangle<int> smoothKnob { 469, 86, 170, 170 };
inline const juce::Rectangle<int> scaleKnob { 646, 181, 80, 80 };
inline const juce::Rectangle<int> lrSwitch { 707, 359, 33, 33 };

// The note keys: one square button per note in each of the two octaves, white keys low, sharps
// higher up.
struct KeyPosition
{
    int firstOctaveX, secondOctaveX, y;
};

inline constexpr int whiteKeyY = 369, blackKeyY = 342, keySize = 15;

inline constexpr std::array<KeyPosition, 12> keyPositions { {
    { 432, 555, whiteKeyY },
    { 440, 563, blackKeyY },
    { 450, 572, whiteKeyY },
    { 458, 581, blackKeyY },
    { 467, 590, whiteKeyY },
    { 485, 607, whiteKeyY },
    { 493, 616, blackKeyY },
    { 502, 625, whiteKeyY },
    { 511, 634, blackKeyY },
    { 520, 642, whiteKeyY },
    { 528, 651, blackKeyY },
    { 537, 659, whiteKeyY },
} };

// The printed two-octave keyboard the note keys sit on: its first C starts here, an octave is this
// wide, white keys reach down to whiteKeyBottom and black keys to blackKeyBottom.
inline constexpr float keyboardLeft = 430.7f, keyboardTop = 330.0f, octaveWidth = 123.0f;
inline constexpr float whiteKeyBottom = 392.0f, blackKeyBottom = 363.0f;
}
