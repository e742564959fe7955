#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Reads an embedded shape table (a WAV file in memory, not copied) through the format manager into
    `table`. When no registered format accepts the data the table is left empty (0 channels, 0 frames). */
void loadShapeTable (juce::AudioFormatManager& formats, const void* data, size_t size, juce::AudioBuffer<float>& table);

/** The table's channel 0 at a fractional frame position in [0, frames), linearly interpolated towards
    the next frame (the last frame interpolates towards frame 0). */
float shapeGainAt (const juce::AudioBuffer<float>& table, double position) noexcept;
