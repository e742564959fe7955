/*
 * Holds the parameter IDs and display names shared by the processor's layout, its parameter
 * lookups and the editor's knob attachments.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace HalvenorChorusParameters
{
    /* The value tree state stores values under these IDs, so changing one loses that value from
       saved sessions. */
    inline const juce::String rateID { "rate" };
    inline const juce::String depthID { "depth" };
    inline const juce::String delayID { "delay" };
    inline const juce::String feedbackID { "feedback" };
    inline const juce::String mixID { "mix" };
    inline const juce::String inputID { "input" };
    inline const juce::String outputID { "output" };

    inline const juce::String rateName { "Rate" };
    inline const juce::String depthName { "Depth" };
    inline const juce::String delayName { "Delay" };
    inline const juce::String feedbackName { "Feedback" };
    inline const juce::String mixName { "Mix" };
    inline const juce::String inputName { "Input" };
    inline const juce::String outputName { "Output" };
}
