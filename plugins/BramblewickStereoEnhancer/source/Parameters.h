/*
 * Holds the IDs by which the processor's layout and updates and the editor's attachments find the
 * same parameter, and the names the layout gives them.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace BramblewickStereoEnhancerParameters
{
    inline const juce::String widenessID { "wideness" };
    inline const juce::String lowBypassID { "lowBypass" };
    inline const juce::String panID { "pan" };
    inline const juce::String checkMonoID { "checkMono" };

    inline const juce::String widenessName { "Wideness" };
    inline const juce::String lowBypassName { "Low Bypass" };
    inline const juce::String panName { "Pan" };
    inline const juce::String checkMonoName { "Check Mono" };
}
