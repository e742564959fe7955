#pragma once

#include <cmath>

/** The values the shifting engine's control ports read, from the plug-in's pitch and formant
    settings: the pitch split into whole octaves, semitones and cents, the formant scale relative to
    the shifted pitch, and the preserve flag (on while the formant is not linked to the pitch). */
struct ShifterControls
{
    float octaves = 0.0f, semitones = 0.0f, cents = 0.0f;
    float formantScale = 1.0f;
    float formantPreserve = 0.0f;

    static ShifterControls from (float pitch, float formant, float formantLink) noexcept
    {
        ShifterControls controls;
        auto p = pitch;

        for (int step = 0; step < 4; ++step)
        {
            if (p >= 12.0f)
            {
                p -= 12.0f;
                controls.octaves += 1.0f;
            }
            else if (p <= -12.0f)
            {
                p += 12.0f;
                controls.octaves -= 1.0f;
            }
        }

        controls.semitones = std::trunc (p);
        controls.cents = (p - controls.semitones) * 100.0f;
        controls.formantScale = static_cast<float> (std::pow (2.0, static_cast<double> ((formant - pitch) / 12.0f)));
        controls.formantPreserve = 1.0f - formantLink;
        return controls;
    }
};
