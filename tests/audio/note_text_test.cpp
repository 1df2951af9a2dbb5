/*
 * Pins down the music notations: note text goes through parseNotes and drum rows through
 * parseBeat, and the resulting events are compared whole.
 */
#include "engine/audio/note_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace zorvak::audio {

// GoogleTest finds this through the argument's namespace, so it must stay outside the unnamed one.
void PrintTo(const NoteEvent& e, std::ostream* out)
{
    *out << "{" << e.beat << ", " << e.length << ", " << e.pitch << ", " << e.velocity << "}";
}

namespace {

struct NotesCase {
    std::string_view text;
    std::vector<NoteEvent> events;
};

TEST(NoteText, ReadsNotesChordsRestsAndRepeats)
{
    // Events read beat, length, pitch, velocity, with c4 as 60. A length holds until the next one
    // given: d4 after "c4:.5" also lasts half a beat. Notes joined by + share a start.
    const NotesCase cases[] = {
        {"a4", {{0, 1, 69, 1}}},
        {"c4:.5 d4 | e4:2", {{0, 0.5f, 60, 1}, {0.5f, 0.5f, 62, 1}, {1, 2, 64, 1}}},
        {"f#3:1 bb3", {{0, 1, 54, 1}, {1, 1, 58, 1}}},
        {"c4+e4+g4:2 r:1 b3", {{0, 2, 60, 1}, {0, 2, 64, 1}, {0, 2, 67, 1}, {3, 1, 59, 1}}},
        {"[c4:.25 [d4]x2]x2 e4",
         {{0, .25f, 60, 1},
          {.25f, .25f, 62, 1},
          {.5f, .25f, 62, 1},
          {.75f, .25f, 60, 1},
          {1, .25f, 62, 1},
          {1.25f, .25f, 62, 1},
          {1.5f, .25f, 64, 1}}},
    };
    for (const NotesCase& c : cases)
        EXPECT_EQ(parseNotes(c.text), c.events) << c.text;
}

TEST(NoteText, ReadsDrumRowsWithAccents)
{
    // Each character takes one step, spaces none. A capital plays at 1, a small letter at 0.7.
    EXPECT_EQ(parseBeat("K.h. [s]x2", 0.5f, 36),
              (std::vector<NoteEvent>{{0, .5f, 36, 1}, {1, .5f, 36, 0.7f}, {2, .5f, 36, 0.7f}, {2.5f, .5f, 36, 0.7f}}));
}

TEST(NoteText, MeasuresLengthWithTrailingRests)
{
    EXPECT_EQ(textBeats("c4:2 r:3", "", 0), 5);
    // Four characters, four times, at a quarter beat: 4 beats.
    EXPECT_EQ(textBeats("", "[k...]x4", 0.25f), 4);
}

TEST(NoteText, MistakesThrow)
{
    for (std::string_view text : {"h4", "c", "c44", "c4:0", "c4:x", "[c4", "[c4]", "[c4]x0", "c4+:1"})
        EXPECT_THROW(parseNotes(text), std::invalid_argument) << text;
    EXPECT_THROW(parseBeat("k.-.", 0.25f, 36), std::invalid_argument);
}

} // namespace
} // namespace zorvak::audio
