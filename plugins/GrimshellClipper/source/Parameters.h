/*
 * Gives the clipper's four parameters their identifiers and display names, so that the processor
 * creating them and the editor attaching knobs to them use the same strings.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace GrimshellClipperParameters
{
    inline const juce::String gainID { "gain" };
    inline const juce::String outputID { "output" };
    inline const juce::String slopeID { "slope" };
    inline const juce::String oversamplingID { "oversampling" };

    inline const juce::String gainName { "Gain" };
    inline const juce::String outputName { "Output" };
    inline const juce::String slopeName { "Slope" };
    inline const juce::String oversamplingName { "Oversampling" };
}
