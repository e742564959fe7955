/*
 * Holds the IDs that link the processor's parameters to the editor's knobs, and the names given to
 * the parameters.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace BoomvaleBassEnhancerParameters
{
    inline const juce::String intensityID { "intensity" };
    inline const juce::String freqID { "freq" };
    inline const juce::String gainID { "gain" };

    inline const juce::String intensityName { "Intensity" };
    inline const juce::String freqName { "Freq" };
    inline const juce::String gainName { "Gain" };
}
