/*
 * Keeps a fixed-length history by overwriting the oldest value, and reads it back without moving
 * anything in the ring.
 */
#include "dsp/HistoryRing.h"

#include <algorithm>

HistoryRing::HistoryRing() : values ((size_t) length, 0.0f)
{
}

void HistoryRing::write (float value) noexcept
{
    values[(size_t) writePosition] = value;
    writePosition = writePosition + 1 < length ? writePosition + 1 : 0;
    allZero = allZero && value == 0.0f;
}

void HistoryRing::clear() noexcept
{
    // Cleared once, a stopped transport's ring needs no further clearing block after block.
    if (! allZero)
        std::fill (values.begin(), values.end(), 0.0f);
    allZero = true;
}

void HistoryRing::copyInTimeOrder (float* destination) const noexcept
{
    // The oldest part runs from the write position to the end; the values before it are newer and
    // follow.
    const auto oldest = values.begin() + writePosition;
    std::copy (oldest, values.end(), destination);
    std::copy (values.begin(), oldest, destination + (length - writePosition));
}

float HistoryRing::newest (int age) const noexcept
{
    // Adding the length keeps a negative remainder in range: position 0 and age 0 give -1, then
    // 132299.
    const auto index = ((writePosition - 1 - age) % length + length) % length;
    return values[(size_t) index];
}
