#pragma once

#include <juce_core/juce_core.h>

/** The "freq" text: the frequency in kilohertz with two decimals and " kHz" (8000 -> "8.00 kHz"). */
juce::String kilohertzText (float hertz, int maximumStringLength = 0);

/** Reads a "freq" text back: a trailing "kHz" or "Hz" in any case, with or without a space, is
    dropped; a number above 15 is read as hertz, any other as kilohertz ("9500", "9500 Hz", "9.5" and
    "9.50 kHz" all give 9500). Text without a number reads 0; the result is always finite. */
float kilohertzValue (const juce::String& text);
