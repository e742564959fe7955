#pragma once

#include <array>

// The equal-tempered notes the corrector can pull a voice to: for each pitch class (0 = C ... 11 = B)
// the eight frequencies of MIDI notes 21 (A0, 27.5 Hz) to 116 (G#8), ascending.
class NoteTable
{
public:
    static constexpr int notesPerOctave = 12;
    static constexpr int octavesPerPitchClass = 8;
    static constexpr int maxAllowedNotes = notesPerOctave * octavesPerPitchClass;

    using AllowedList = std::array<float, maxAllowedNotes>;

    NoteTable();

    const std::array<float, octavesPerPitchClass>& getFrequencies (int pitchClass) const noexcept;

    // Writes the frequencies of every allowed pitch class into list, ascending; returns their count.
    int buildAllowedList (const std::array<bool, notesPerOctave>& allowed, AllowedList& list) const noexcept;

    // The entry of an ascending list closest to frequency; of two equally close the lower one.
    // An empty list gives the frequency itself (nothing to pull towards).
    static float nearestAllowedFrequency (const float* list, int count, float frequency) noexcept;

    // Read-pointer speed that moves pitch to the nearest allowed note: 1 without a pitch (-1) or
    // without any allowed note.
    static float correctionRatio (const float* list, int count, float pitch) noexcept;

private:
    std::array<std::array<float, octavesPerPitchClass>, notesPerOctave> noteFrequencies {};
};
