#pragma once

#include <cmath>
#include <juce_audio_processors/juce_audio_processors.h>

namespace mg
{

inline constexpr double fallbackTempo = 120.0;

/** The tempo in beats per minute, or 120 when the value is missing, not finite or not above 0. */
inline double usableTempo (std::optional<double> bpm) noexcept
{
    return bpm.has_value() && std::isfinite (*bpm) && *bpm > 0.0 ? *bpm : fallbackTempo;
}

/** The host's tempo from its play head at the start of a block, 120 bpm when it gives none. */
inline double hostTempo (juce::AudioPlayHead* playHead)
{
    if (playHead != nullptr)
        if (const auto position = playHead->getPosition())
        {
            const auto bpm = position->getBpm();
            return usableTempo (bpm.hasValue() ? std::optional<double> (*bpm) : std::nullopt);
        }

    return fallbackTempo;
}

/** Whether the host's transport is playing (false without a play head). */
inline bool hostIsPlaying (juce::AudioPlayHead* playHead)
{
    if (playHead != nullptr)
        if (const auto position = playHead->getPosition())
            return position->getIsPlaying();

    return false;
}

} // namespace mg
