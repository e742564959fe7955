#pragma once

#include <juce_core/juce_core.h>

/** The "freq" text: the frequency in kilohertz with two decimals and " kHz" (8000 -> "8.00 kHz"). */
juce::String kilohertzText (float hertz, int maximumStringLength = 0);

/** Reads a "freq" text back: a trailing "kHz" in any case, with or without a space, is dropped and
    the number is read as kilohertz ("9.50 kHz" and "9.5" both give 9500). Text without a number
    reads 0; the result is always finite. */
float kilohertzValue (const juce::String& text);
