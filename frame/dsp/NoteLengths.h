#pragma once

#include <array>

namespace mg
{

/** The suite's note-length table. Entries 3k, 3k+1 and 3k+2 (k = 0 to 5) are the triplet, plain and
    dotted lengths from 1/64 to 1/2 note; entry 18 is one bar of 4/4 and entry 19 two bars. */
namespace NoteLengths
{
    inline constexpr int count = 20;

    inline constexpr std::array<const char*, count> names {
        "1/64 T", "1/64", "1/64 D", "1/32 T", "1/32", "1/32 D", "1/16 T", "1/16", "1/16 D",
        "1/8 T", "1/8", "1/8 D", "1/4 T", "1/4", "1/4 D", "1/2 T", "1/2", "1/2 D", "1 BAR", "2 BARS"
    };

    /** The length of entry `index` in quarter notes. */
    constexpr double inQuarterNotes (int index) noexcept
    {
        if (index >= 18)
            return index == 18 ? 4.0 : 8.0;

        const auto k = index / 3;
        const double power = static_cast<double> (1 << k);

        switch (index % 3)
        {
            case 0:  return power / 24.0;
            case 1:  return power / 16.0;
            default: return 3.0 * power / 32.0;
        }
    }

    /** The length of entry `index` in seconds at the given tempo. */
    constexpr double inSeconds (int index, double bpm) noexcept
    {
        return inQuarterNotes (index) * 60.0 / bpm;
    }
}

} // namespace mg
