/*
 * Holds the parameter IDs and names in one place, so the processor and editor refer to the same
 * parameters.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace GlimmerlyAirEnhancerParameters
{
    inline const juce::String airID { "air" };
    inline const juce::String freqID { "freq" };
    inline const juce::String gainID { "gain" };

    inline const juce::String airName { "air" };
    inline const juce::String freqName { "Freq" };
    inline const juce::String gainName { "Gain" };
}
