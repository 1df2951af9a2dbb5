#pragma once

#include <string_view>
#include <vector>

namespace zorvak::audio {

struct NoteEvent {
    float beat = 0;   ///< start, in beats from the tune's start
    float length = 0; ///< in beats
    int pitch = 0;    ///< MIDI note number: 60 is middle C
    float velocity = 1;

    bool operator==(const NoteEvent&) const = default;
};

/// Reads a melody written as words separated by spaces: a note is a letter, an optional '#' or 'b' and an octave,
/// with ":beats" for its length (the last length written holds until the next); notes joined by '+' sound together;
/// 'r' rests. "[ ... ]x3" repeats a group; '|' may mark bars and is skipped. "e4:.5 g4 b4+e5:2 r:1 [c4 d4]x2".
/// A mistake in the text throws `std::invalid_argument`.
std::vector<NoteEvent> parseNotes(std::string_view text);

/// Reads a drum row: each character is one step of `step` beats; '.' is silence and any letter a hit, capitals
/// accented. Groups repeat as in `parseNotes`, and spaces and '|' are skipped: "[k...k.K.]x4".
std::vector<NoteEvent> parseBeat(std::string_view text, float step, int pitch);

/// The length in beats of a note text or drum row, rests included.
float textBeats(std::string_view notes, std::string_view beat, float step);

} // namespace zorvak::audio
