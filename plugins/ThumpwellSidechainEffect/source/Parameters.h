/*
 * Shares one spelling of parameter IDs and display names between the processor, which creates the
 * parameters, and the editor, which attaches its sliders by ID.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace ThumpwellSidechainParameters
{
    inline const juce::String shapeID { "shape" };
    inline const juce::String rateID { "rate" };
    inline const juce::String offsetID { "offset" };
    inline const juce::String inputID { "input" };
    inline const juce::String mixID { "mix" };
    inline const juce::String outputID { "output" };

    inline const juce::String shapeName { "Shape" };
    inline const juce::String rateName { "Rate" };
    inline const juce::String offsetName { "Offset" };
    inline const juce::String inputName { "Input" };
    inline const juce::String mixName { "Mix" };
    inline const juce::String outputName { "Output" };

    /* Sizes the table array and bounds the shape parameter, whose values run from 0 to 6. */
    inline constexpr int shapeCount = 7;
}
