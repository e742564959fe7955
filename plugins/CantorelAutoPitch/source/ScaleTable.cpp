/*
 * Turns a key and a scale, given as raw parameter values, into twelve on/off flags, one per pitch
 * class. Names and interval rows are tied together by index alone, so scaleNames() and the table
 * in intervals() must keep the same order and length. notesOf() fetches the row, shifts it by the
 * key and folds the result into one octave.
 */
#include "source/ScaleTable.h"

namespace ScaleTable
{

const juce::StringArray& keyNames()
{
    // A static local, because namedStepParameter() keeps a reference to the list inside its text
    // functions, which outlive the call.
    static const juce::StringArray names { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    return names;
}

const juce::StringArray& scaleNames()
{
    static const juce::StringArray names { "Major", "Minor", "Harm Minor", "Chromatic", "Maj Pentatonic",
                                           "Min Pentatonic", "Maj Blues", "Min Blues", "Whole Tone", "Ionian",
                                           "Dorian", "Phrygian", "Lydian", "Mixolydian", "Aeolian", "Locrian",
                                           "Dim W-H", "Dim H-W" };
    return names;
}

const std::vector<int>& intervals (int scale)
{
    static const std::vector<std::vector<int>> table {
        { 0, 2, 4, 5, 7, 9, 11 },               // Major
        { 0, 2, 3, 5, 7, 8, 10 },               // Minor
        { 0, 2, 3, 5, 7, 8, 11 },               // Harm Minor
        { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, // Chromatic
        { 0, 2, 4, 7, 9 },                      // Maj Pentatonic
        { 0, 3, 5, 7, 10 },                     // Min Pentatonic
        { 0, 2, 3, 4, 7, 9 },                   // Maj Blues
        { 0, 3, 5, 6, 7, 10 },                  // Min Blues
        { 0, 2, 4, 6, 8, 10 },                  // Whole Tone
        { 0, 2, 4, 5, 7, 9, 11 },               // Ionian
        { 0, 2, 3, 5, 7, 9, 10 },               // Dorian
        { 0, 1, 3, 5, 7, 8, 10 },               // Phrygian
        { 0, 2, 4, 6, 7, 9, 11 },               // Lydian
        { 0, 2, 4, 5, 7, 9, 10 },               // Mixolydian
        { 0, 2, 3, 5, 7, 8, 10 },               // Aeolian
        { 0, 1, 3, 5, 6, 8, 10 },               // Locrian
        { 0, 2, 3, 5, 6, 8, 9, 11 },            // Dim W-H
        { 0, 1, 3, 4, 6, 7, 9, 10 },            // Dim H-W
    };
    // Static as well, so that an index outside the table can still be answered with a valid
    // reference.
    static const std::vector<int> none;

    return juce::isPositiveAndBelow (scale, (int) table.size()) ? table[(size_t) scale] : none;
}

std::array<bool, notesPerOctave> notesOf (float key, float scale)
{
    std::array<bool, notesPerOctave> notes {};

    for (int interval : intervals ((int) scale))
    {
        // Key 9 (A) with interval 11 gives 20, which folds to 8 (G#). One subtraction is enough,
        // since 11 + 11 = 22 is the highest sum for a key in range.
        int note = (int) ((float) interval + key);

        if (note >= notesPerOctave)
            note -= notesPerOctave;

        // A key outside 0 to 11 can still leave the octave here; such notes are dropped.
        if (juce::isPositiveAndBelow (note, notesPerOctave))
            notes[(size_t) note] = true;
    }

    return notes;
}

} // namespace ScaleTable
