/*
 * Holds the IDs and display names of the five parameters, shared by the processor that creates
 * them and the editor that attaches controls to them. The tests spell the IDs out as literals, so
 * a renamed ID has to change there too.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace WandrelPitchVibratoParameters
{
    inline const juce::String vibratoID { "vibrato" };
    inline const juce::String syncID { "sync" };
    inline const juce::String speedID { "speed" };
    inline const juce::String speedSyncedID { "speedSynced" };
    inline const juce::String mixID { "mix" };

    inline const juce::String vibratoName { "Vibrato" };
    inline const juce::String syncName { "Sync" };
    inline const juce::String speedName { "Speed" };
    inline const juce::String speedSyncedName { "Speed Synced" };
    inline const juce::String mixName { "Mix" };
}
