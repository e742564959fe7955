/*
 * Gives the bitcrusher's three parameters the identifiers and display names that its processor and
 * editor share.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace GrittlebyBitcrusherParameters
{
    inline const juce::String bitDepthID { "bitDepthCrush" };
    inline const juce::String gainID { "bitCrushGain" };
    inline const juce::String mixID { "bitCrushMix" };

    inline const juce::String bitDepthName { "Bit Depth" };
    inline const juce::String gainName { "Volume" };
    inline const juce::String mixName { "Mix" };
}
