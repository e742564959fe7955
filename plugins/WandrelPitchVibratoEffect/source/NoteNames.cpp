/*
 * Translates between entry numbers and note texts through the shared name table, by index in one
 * direction and by a linear search in the other.
 */
#include "source/NoteNames.h"
#include "dsp/VibratoEngine.h"
#include "frame/dsp/NoteLengths.h"

namespace WandrelNoteNames
{
    juce::String nameOf (float value)
    {
        // The cast drops the fraction before the limit applies: 13.9 gives entry 13, -2 gives 0
        // and 40 gives 18.
        const auto index = juce::jlimit (0, VibratoEngine::numNotes - 1, static_cast<int> (value));
        return mg::NoteLengths::names[(size_t) index];
    }

    float indexOf (const juce::String& text)
    {
        for (int i = 0; i < VibratoEngine::numNotes; ++i)
            if (text == mg::NoteLengths::names[(size_t) i])
                return static_cast<float> (i);

        return static_cast<float> (VibratoEngine::numNotes - 1);
    }
}
