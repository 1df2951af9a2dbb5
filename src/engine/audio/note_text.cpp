/*
 * Turns note text and drum rows into lists of `NoteEvent` by carrying a running beat through the
 * text. `readNotes` and `readBeat` both hand a bracketed group to `readGroup`, which calls the
 * same reader on the inner text once per repeat. Each reader returns the beat after what it read,
 * which is how `textBeats` gets a length that includes rests. Mistakes in the text leave through
 * `mistake` as exceptions.
 */
#include "engine/audio/note_text.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace zorvak::audio {
namespace {

constexpr float kQuietHit = 0.7f;
constexpr int kSemitonesPerOctave = 12;
constexpr int kOctaveZeroC = 12; // MIDI number of C0

[[noreturn]] void mistake(std::string_view what, std::string_view text)
{
    throw std::invalid_argument(fmt::format("{} in note text \"{}\"", what, text));
}

int parsePitch(std::string_view word)
{
    // Indexed from 'a' but counted from c, where the octave starts, so a and b are the highest.
    // "a4" gives 12 + 4 * 12 + 9 = 69.
    static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // a b c d e f g
    if (word.size() < 2 || word[0] < 'a' || word[0] > 'g')
        mistake("bad pitch", word);
    int semitone = kLetterSemitones[word[0] - 'a'];
    std::size_t at = 1;
    // The first character is already taken as the letter, so a 'b' here is a flat: "bb3" is 12 +
    // 36 + 11 - 1 = 58.
    if (word[at] == '#' || word[at] == 'b') {
        semitone += word[at] == '#' ? 1 : -1;
        ++at;
    }
    // Exactly one digit must remain. The size is tested first, so "c#" fails before `word[at]` is
    // read past its end.
    if (at + 1 != word.size() || !std::isdigit(static_cast<unsigned char>(word[at])))
        mistake("bad octave", word);
    return kOctaveZeroC + (word[at] - '0') * kSemitonesPerOctave + semitone;
}

float parseLength(std::string_view text)
{
    std::string padded = text.starts_with('.') ? "0" + std::string(text) : std::string(text);
    float value = 0;
    const auto [end, error] = std::from_chars(padded.data(), padded.data() + padded.size(), value);
    // The number must fill the whole text: "2x" fails because of the x left over.
    if (error != std::errc() || end != padded.data() + padded.size() || value <= 0)
        mistake("bad length", text);
    return value;
}

int parseRepeat(std::string_view text, std::size_t& at)
{
    if (at >= text.size() || text[at] != 'x')
        mistake("a group needs a repeat count such as ]x2", text);
    ++at;
    int count = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), count);
    if (error != std::errc() || count < 1)
        mistake("bad repeat count", text);
    at = static_cast<std::size_t>(end - text.data());
    return count;
}

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '|';
}

// Finds the ']' that closes the group opened just before `at`.
std::size_t groupEnd(std::string_view text, std::size_t at)
{
    // The opening bracket is already behind `at`. In "[c4 [d4]x2]x3" the inner pair takes the
    // depth to 2 and back to 1, and the last bracket brings it to 0.
    int depth = 1;
    for (; at < text.size(); ++at) {
        depth += text[at] == '[' ? 1 : text[at] == ']' ? -1 : 0;
        if (depth == 0)
            return at;
    }
    mistake("unclosed group", text);
}

// Reads notes and groups into `events`, from `beat` on; returns the beat after the last.
class NoteReader {
public:
    NoteReader(std::vector<NoteEvent>& events, float step, int pitch) : events_(events), step_(step), pitch_(pitch) {}

    float readNotes(std::string_view text, float beat)
    {
        std::size_t at = 0;
        while (at < text.size()) {
            if (isSpace(text[at])) {
                ++at;
            } else if (text[at] == '[') {
                beat = readGroup(text, at, beat, &NoteReader::readNotes);
            } else {
                // A stray ']' gives an empty word here, which `parsePitch` refuses, so the loop
                // cannot stand still on it.
                const std::size_t end = text.find_first_of(" \t\n|[]", at);
                const std::size_t stop = end == std::string_view::npos ? text.size() : end;
                beat = readWord(text.substr(at, stop - at), beat);
                at = stop;
            }
        }
        return beat;
    }

    float readBeat(std::string_view text, float beat)
    {
        std::size_t at = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (isSpace(c)) {
                ++at;
                continue;
            }
            if (c == '[') {
                beat = readGroup(text, at, beat, &NoteReader::readBeat);
                continue;
            }
            if (c != '.' && !std::isalpha(static_cast<unsigned char>(c)))
                mistake("bad drum step", text);
            if (c != '.')
                events_.push_back({beat, step_, pitch_, std::isupper(static_cast<unsigned char>(c)) ? 1 : kQuietHit});
            // Silence takes a step too: "k.K" with a step of 0.5 puts hits at beats 0 and 1 and
            // returns 1.5.
            beat += step_;
            ++at;
        }
        return beat;
    }

private:
    using Reader = float (NoteReader::*)(std::string_view, float);

    float readGroup(std::string_view text, std::size_t& at, float beat, Reader read)
    {
        const std::size_t close = groupEnd(text, at + 1);
        const std::string_view inner = text.substr(at + 1, close - at - 1);
        // `at` moves past the group and its count in the caller's text, while `inner` still views
        // the notes between the brackets.
        at = close + 1;
        const int count = parseRepeat(text, at);
        for (int i = 0; i < count; ++i)
            beat = (this->*read)(inner, beat);
        return beat;
    }

    float readWord(std::string_view word, float beat)
    {
        const std::size_t colon = word.find(':');
        if (colon != std::string_view::npos)
            length_ = parseLength(word.substr(colon + 1));
        const std::string_view pitches = word.substr(0, colon);
        if (pitches != "r") {
            std::size_t at = 0;
            // The `<=` gives "c4+" one more round with an empty pitch, which is refused as a
            // mistake instead of being ignored.
            while (at <= pitches.size()) {
                const std::size_t plus = std::min(pitches.find('+', at), pitches.size());
                events_.push_back({beat, length_, parsePitch(pitches.substr(at, plus - at)), 1});
                at = plus + 1;
            }
        }
        return beat + length_;
    }

    std::vector<NoteEvent>& events_;
    float step_;
    int pitch_;
    // Kept between words and group rounds: in "[c4 d4:.5]x2" the first c4 lasts 1 beat and the
    // second 0.5.
    float length_ = 1;
};

} // namespace

std::vector<NoteEvent> parseNotes(std::string_view text)
{
    std::vector<NoteEvent> events;
    NoteReader(events, 0, 0).readNotes(text, 0);
    return events;
}

std::vector<NoteEvent> parseBeat(std::string_view text, float step, int pitch)
{
    std::vector<NoteEvent> events;
    NoteReader(events, step, pitch).readBeat(text, 0);
    return events;
}

float textBeats(std::string_view notes, std::string_view beat, float step)
{
    // Filled only because the reader needs a target; the beat reached is the result.
    std::vector<NoteEvent> events;
    NoteReader reader(events, step, 0);
    return notes.empty() ? reader.readBeat(beat, 0) : reader.readNotes(notes, 0);
}

} // namespace zorvak::audio
