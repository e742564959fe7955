#pragma once

#include <vector>

/** The last `length` values of a signal, written one at a time on the audio thread. The write
    position always points at the oldest value. */
class HistoryRing
{
public:
    static constexpr int length = 132300;   // three seconds at 44.1 kHz

    HistoryRing();

    void write (float value) noexcept;

    /** Every value becomes 0; the write position stays where it is. */
    void clear() noexcept;

    int position() const noexcept { return writePosition; }

    /** The whole ring in time order, oldest first, into `length` floats at `destination`. */
    void copyInTimeOrder (float* destination) const noexcept;

    /** The value written `age` writes ago (0: the newest). */
    float newest (int age = 0) const noexcept;

private:
    std::vector<float> values;
    int writePosition = 0;
    bool allZero = true;
};
