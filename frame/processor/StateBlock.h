#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <optional>

namespace mg
{

/** Reads a saved state block (JUCE's binary XML wrapper: magic "VC2!", a 32-bit count, the XML text,
    a zero byte) back into a state tree for the given parameter set.

    Returns nothing, so that the plug-in keeps its current parameters, when the block is 8 bytes or
    shorter, has another magic, a count that is not positive, text that does not parse, or a root
    element whose tag is not the state type (compared without regard to letter case). A count larger
    than the block reads only the bytes present. A PARAM value that is not a finite number is replaced
    by that parameter's default, so no NaN or infinity can reach a parameter. */
std::optional<juce::ValueTree> readStateBlock (const void* data, int sizeInBytes,
                                               const juce::AudioProcessorValueTreeState& parameters);

} // namespace mg
