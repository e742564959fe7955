/*
 * Holds the parameter's ID, which processor and editor share, and its display name.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace ZorbexDegraderParameters
{
    inline const juce::String degradeID { "degrade" };
    inline const juce::String degradeName { "Degrade" };
}
