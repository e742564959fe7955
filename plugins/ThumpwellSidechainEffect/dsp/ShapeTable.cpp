/*
 * Decodes an in-memory WAV into a float buffer, then reads channel 0 of such a buffer as one
 * closed cycle of gains.
 */
#include "dsp/ShapeTable.h"

void loadShapeTable (juce::AudioFormatManager& formats, const void* data, size_t size, juce::AudioBuffer<float>& table)
{
    table.setSize (0, 0);
    std::unique_ptr<juce::AudioFormatReader> reader (
        formats.createReaderFor (std::make_unique<juce::MemoryInputStream> (data, size, false)));

    if (reader == nullptr || reader->numChannels == 0 || reader->lengthInSamples <= 0
        || reader->lengthInSamples > std::numeric_limits<int>::max())
        return;

    const auto frames = (int) reader->lengthInSamples;
    table.setSize ((int) reader->numChannels, frames);
    reader->read (&table, 0, frames, 0, true, true);
}

float shapeGainAt (const juce::AudioBuffer<float>& table, double position) noexcept
{
    const auto frames = table.getNumSamples();
    const auto* gains = table.getReadPointer (0);
    // The table must hold at least one frame. With 4 frames, position 3.25 gives k 3, next 0 and t
    // 0.25: three quarters of the last gain plus a quarter of the first.
    const auto k = juce::jlimit (0, frames - 1, (int) position);
    const auto next = k + 1 < frames ? k + 1 : 0;
    const auto t = static_cast<float> (position - (double) k);
    return (1.0f - t) * gains[k] + t * gains[next];
}
