/*
 * Fills a table of equal-tempered note frequencies once and answers two questions from it: which
 * frequencies a set of pitch-class flags allows, and how fast to read so that a pitch lands on the
 * closest of them. The lookups are static and work on the caller's list, so they hold no state.
 */
#include "NoteTable.h"

#include <algorithm>
#include <cmath>

NoteTable::NoteTable()
{
    constexpr int lowestNote = 21;
    constexpr int highestNote = lowestNote + maxAllowedNotes - 1;
    std::array<int, notesPerOctave> filled {};

    for (int note = lowestNote; note <= highestNote; ++note)
    {
        const int pitchClass = note % notesPerOctave;
        // The notes run upwards, so each row fills in ascending order: note 21 gives row 9, slot 0
        // (27.5 Hz), and note 33 gives row 9, slot 1 (55 Hz).
        noteFrequencies[(size_t) pitchClass][(size_t) filled[(size_t) pitchClass]++]
            = (float) (440.0 * std::pow (2.0, (note - 69) / 12.0));
    }
}

const std::array<float, NoteTable::octavesPerPitchClass>& NoteTable::getFrequencies (int pitchClass) const noexcept
{
    return noteFrequencies[(size_t) pitchClass];
}

int NoteTable::buildAllowedList (const std::array<bool, notesPerOctave>& allowed, AllowedList& list) const noexcept
{
    int count = 0;

    for (size_t p = 0; p < (size_t) notesPerOctave; ++p)
        if (allowed[p])
            for (float frequency : noteFrequencies[p])
                list[(size_t) count++] = frequency;

    // Rows were appended class by class, so frequencies are out of order until here; entries past
    // count keep their old values.
    std::sort (list.begin(), list.begin() + count);
    return count;
}

float NoteTable::nearestAllowedFrequency (const float* list, int count, float frequency) noexcept
{
    if (count <= 0)
        return frequency;

    float best = list[0];

    for (int i = 1; i < count; ++i)
    {
        const float e = list[i];
        const float bestDistance = std::abs (best - frequency);
        const float distance = std::abs (e - frequency);

        if (bestDistance > distance || (bestDistance == distance && best > e))
            best = e;
    }

    return best;
}

float NoteTable::correctionRatio (const float* list, int count, float pitch) noexcept
{
    if (pitch == -1.0f || count <= 0)
        return 1.0f;

    return nearestAllowedFrequency (list, count, pitch) / pitch;
}
