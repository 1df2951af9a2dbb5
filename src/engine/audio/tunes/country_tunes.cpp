/*
 * Writes out two country tunes as note text and drum rows, and hands them over as one list that is
 * built on the first call and then kept. The text blocks hold one pass of a melody or a whole
 * accompaniment; the tune functions give them instruments, repeat the melodies and add a last
 * note. A note without a length keeps the last length given. Parts are lined up by their lengths
 * alone, so those of one tune must add up to the same number of beats.
 */
#include "engine/audio/tunes/instruments.h"
#include "engine/audio/tunes/tunes.h"

#include <fmt/format.h>

// Country blues: a shuffled twelve-bar in G and a waltz in D.
namespace zorvak::audio {
namespace {

using namespace instruments;

// Twelve bars: G G G G | C C G G | D C G D.
constexpr std::string_view kPorchMelody = "d5:.5 e5 g5:1 e5:.5 d5 b4:1 | d5:.5 b4 a4 g4 a4:2 |"
                                          " b4:.5 d5 e5 d5 b4 a4 g4:1 | a#4:.5 b4 d5:1 r:2 |"
                                          " e5:.5 g5 e5 d5 c5:1 a4 | c5:.5 d5 e5:1 g5 e5 |"
                                          " d5:1.5 b4:.5 g4:1 a4 | b4:.5 a4 g4:1 r:2 |"
                                          " a4:.5 b4 d5 f#5 a5:1 f#5 | g5:.5 e5 c5 e5 g5:2 |"
                                          " d5:.5 b4 a4 b4 g4:2 | a4:1 b4:.5 a4 f#4:1 d4";

// Rests through the first pass of the melody and joins at the repeat: 48 + 48 + 4 = 100 beats.
constexpr std::string_view kPorchFiddle = "r:48 b4:4 b4 d5 d5 | e5 e5 d5 b4 | f#5 e5 d5 c5:2 a4 | g4:4";

// One pass is 12 + 4 + 8 + 8 + 4 + 4 + 4 + 4 = 48 beats; the fourth bar walks up to lead into the
// C chord.
constexpr std::string_view kPorchBass = "[[g2:1 d3 g2 d3]x3 g2 a2 b2 d3 | [c3 g2 c3 g2]x2 | [g2 d3 g2 d3]x2 |"
                                        " d3 a2 d3 a2 | c3 g2 c3 g2 | g2 d3 g2 d3 | d3 a2 f#2 a2]x2 g2:4";

// The rest before each chord puts it half a beat after the bass note. The .5 on the first rest
// holds until the closing :4.
constexpr std::string_view kPorchChords = "[[r:.5 g3+b3+d4]x16 [r g3+c4+e4]x8 [r g3+b3+d4]x8 [r f#3+a3+d4]x4"
                                          " [r g3+c4+e4]x4 [r g3+b3+d4]x4 [r f#3+a3+d4]x4]x2 g3+b3+d4:4";

// Sixteen bars of three: D D G D | D D E7 A7 | D D G G | D A7 D D.
constexpr std::string_view kWaltzMelody = "a4:2 f#4:1 | a4:1.5 b4:.5 a4:1 | g4:1 b4 d5 | a4:3 |"
                                          " f#4:1 a4 d5 | e5:1.5 d5:.5 b4:1 | g#4:1 b4 e5 | a4:2 r:1 |"
                                          " a4:2 d5:1 | f#5:1.5 e5:.5 d5:1 | d5:1 b4 g4 | b4:2 a4:1 |"
                                          " f#4:1 a4 d5 | e5:1.5 d5:.5 c#5:1 | d5:3 | r:3";

// Marks the first beat of each bar, with the chord's root or its fifth, such as a2 under D.
constexpr std::string_view kWaltzBass = "[d2:1 r:2 a2:1 r:2 g2:1 r:2 d2:1 r:2 | d2:1 r:2 a2:1 r:2 e2:1 r:2 a2:1 r:2 |"
                                        " d2:1 r:2 a2:1 r:2 g2:1 r:2 d2:1 r:2 | d2:1 r:2 a2:1 r:2 d2:1 r:2 a2:1 r:2]x2"
                                        " d2:3";

// Rests on beat one, where the bass plays. The A7 chord leaves out its root, which the bass
// supplies.
constexpr std::string_view kWaltzChords =
    "[[r:1 f#3+a3+d4 f#3+a3+d4]x2 r g3+b3+d4 g3+b3+d4 r f#3+a3+d4 f#3+a3+d4 |"
    " [r f#3+a3+d4 f#3+a3+d4]x2 r g#3+d4+e4 g#3+d4+e4 r g3+c#4+e4 g3+c#4+e4 |"
    " [r f#3+a3+d4 f#3+a3+d4]x2 [r g3+b3+d4 g3+b3+d4]x2 |"
    " r f#3+a3+d4 f#3+a3+d4 r g3+c#4+e4 g3+c#4+e4 [r f#3+a3+d4 f#3+a3+d4]x2]x2 d3+f#3+a3+d4:3";

// Lasts 100 beats, about 58 seconds. At step 0.5 a bar of four takes eight drum characters, so 25
// bars give 25 * 8 * 0.5 = 100.
Tune porchShuffle()
{
    return {.name = "porch_shuffle",
            .style = "Country",
            .tempo = 104,
            .swing = 1,
            .parts = {
                {.instrument = &kTwangLead,
                 .notes = fmt::format("[{}]x2 g4:4", kPorchMelody),
                 .pan = 0.1f,
                 .echo = {.beats = 0.75f, .feedback = 0.2f, .mix = 0.15f}},
                {.instrument = &kFiddle, .notes = std::string(kPorchFiddle), .transpose = -12, .pan = -0.3f},
                {.instrument = &kWalkBass, .notes = std::string(kPorchBass)},
                {.instrument = &kStrum, .notes = std::string(kPorchChords), .pan = -0.2f},
                {.instrument = &kBrushKick, .beat = "[k...k...]x24 k.......", .step = 0.5f, .drumPitch = kKickPitch},
                {.instrument = &kBrushSnare, .beat = "[..s...s.]x24 ........", .step = 0.5f, .pan = 0.1f},
                {.instrument = &kHat, .beat = "[HhHhHhHh]x24 H.......", .step = 0.5f, .pan = 0.3f},
            }};
}

// Lasts 99 beats, 33 bars of three, with three drum characters to a bar at step 1. The flute waits
// 48 beats, then doubles the second pass an octave up.
Tune dustyRoadWaltz()
{
    return {
        .name = "dusty_road_waltz",
        .style = "Country",
        .tempo = 96,
        .parts = {
            {.instrument = &kTwangLead,
             .notes = fmt::format("[{}]x2 d5:3", kWaltzMelody),
             .echo = {.beats = 1, .feedback = 0.25f, .mix = 0.2f}},
            {.instrument = &kFlute, .notes = fmt::format("r:48 {} d5:3", kWaltzMelody), .transpose = 12, .pan = 0.2f},
            {.instrument = &kWalkBass, .notes = std::string(kWaltzBass)},
            {.instrument = &kStrum, .notes = std::string(kWaltzChords), .pan = -0.25f},
            {.instrument = &kBrushKick, .beat = "[K..]x32 K..", .step = 1, .drumPitch = kKickPitch, .volume = 0.6f},
            {.instrument = &kHat, .beat = "[.hh]x32 ...", .step = 1, .volume = 1.8f, .pan = 0.3f},
        }};
}

} // namespace

const std::vector<Tune>& countryTunes()
{
    static const std::vector<Tune> tunes = {porchShuffle(), dustyRoadWaltz()};
    return tunes;
}

} // namespace zorvak::audio
