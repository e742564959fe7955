/*
 * Holds the IDs and display names of the equaliser's seven parameters, shared by the processor
 * that creates them and the editor that attaches knobs to them. The IDs also identify values in
 * saved plugin state, so changing one cuts older states off from its parameter.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace PlumerinEQParameters
{
    inline const juce::String subID { "sub" };
    inline const juce::String band40HzID { "40_Hz" };
    inline const juce::String band160HzID { "160_Hz" };
    inline const juce::String band650HzID { "650_Hz" };
    inline const juce::String band2500HzID { "2_5_kHz" };
    inline const juce::String midAirID { "midAir" };
    inline const juce::String highAirID { "highAir" };

    inline const juce::String subName { "Sub" };
    inline const juce::String band40HzName { "40 Hz" };
    inline const juce::String band160HzName { "160 Hz" };
    inline const juce::String band650HzName { "650 Hz" };
    inline const juce::String band2500HzName { "2.5 kHz" };
    inline const juce::String midAirName { "Mid Air" };
    inline const juce::String highAirName { "High Air" };
}
