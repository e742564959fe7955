#pragma once

#include "frame/dsp/SoftClip.h"

namespace mg
{

/** The cubic soft clip followed by the limit to [-1, 1]. */
inline float softClipAndLimit (float x) noexcept
{
    return hardLimit (cubicSoftClip (x));
}

/** The suite's input and output stage: gain, cubic soft clip, limit to [-1, 1]. */
inline float driveStage (float x, float gain) noexcept
{
    return softClipAndLimit (gain * x);
}

/** (1 - wetShare) x dry + wetShare x wet, the share from 0 (all dry) to 1 (all wet). */
inline float dryWetMix (float dry, float wet, float wetShare) noexcept
{
    return (1.0f - wetShare) * dry + wetShare * wet;
}

} // namespace mg
