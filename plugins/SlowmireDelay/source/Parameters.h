/*
 * Holds the IDs by which the editor ties its controls to the delay's parameters, with a display
 * name for each. An attachment finds its parameter by this string, so both sides must use the same
 * one.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace SlowmireDelayParameters
{
    inline const juce::String timeID { "time" };
    inline const juce::String feedbackID { "feedback" };
    inline const juce::String pingPongID { "pingPong" };
    inline const juce::String lowCutID { "lowCut" };
    inline const juce::String highCutID { "highCut" };
    inline const juce::String mixID { "delayMix" };

    inline const juce::String timeName { "Time" };
    inline const juce::String feedbackName { "Feedback" };
    inline const juce::String pingPongName { "Ping Pong" };
    inline const juce::String lowCutName { "Low Cut" };
    inline const juce::String highCutName { "High Cut" };
    inline const juce::String mixName { "Mix" };
}
