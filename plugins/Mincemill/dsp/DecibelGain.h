#pragma once

#include "frame/dsp/Decibels.h"

/** The gain of a level in decibels, worked out again only when the level changes: a level may change
    at any sample, and the same level gives the same gain as working it out anew. */
class DecibelGain
{
public:
    float operator() (float decibels) noexcept
    {
        if (decibels != lastDecibels)
        {
            lastDecibels = decibels;
            gain = mg::gainFromDecibels (decibels);
        }

        return gain;
    }

private:
    float lastDecibels = 0.0f;
    float gain = 1.0f;
};
