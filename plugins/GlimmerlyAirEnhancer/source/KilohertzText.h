#pragma once

#include <juce_core/juce_core.h>

/** The "freq" text: the frequency in kilohertz with two decimals and " kHz" (8000 -> "8.00 kHz"). */
juce::String kilohertzText (float hertz, int maximumStringLength = 0);

/** Reads a "freq" text back in hertz: a trailing unit, in any case and with or without a space, says
    what the number means ("Hz" hertz, "kHz" or "k" kilohertz: "9.5 Hz" gives 9.5, "20 kHz" 20000);
    a bare number above 15 is read as hertz, any other as kilohertz ("9500" and "9.5" both give
    9500). Text without a number reads 0; the result is always finite. */
float kilohertzValue (const juce::String& text);
