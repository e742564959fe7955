#pragma once

#include <juce_core/juce_core.h>

/** The texts of the synchronised rate: the names of note-length entries 0 to 18. */
namespace WandrelNoteNames
{
    /** The name of entry (int) value, limited to the table. */
    juce::String nameOf (float value);

    /** The entry whose name equals the text exactly (letter case counts); 18 ("1 BAR") for any other text. */
    float indexOf (const juce::String& text);
}
