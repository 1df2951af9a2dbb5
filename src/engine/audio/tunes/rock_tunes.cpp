/*
 * Writes out two rock tunes as note text and drum rows, and returns them as one list that is built
 * on the first call. The tune functions join blocks for riff, verse, chorus and answer into whole
 * parts, so a block used by several instruments keeps its place in the form. Nothing but length
 * ties the parts together: a section that grows in one part must grow in the others, in the bar
 * counts of the drum rows and in the gaps between crashes.
 */
#include "engine/audio/tunes/instruments.h"
#include "engine/audio/tunes/tunes.h"

#include <fmt/format.h>

// Rock with synthesisers: chugging power chords in E minor, and a galloping A minor run.
namespace zorvak::audio {
namespace {

using namespace instruments;

// Iron Circuit, E minor: riff, verse (Em C D), chorus (G D Em C), riff, chorus, and a last chord.
constexpr std::string_view kIronRiff = "[e2:.5 e2 g2 e2 a2 e2 b2 a2]x3 e2 e2 g2 e2 d3 c3 b2 a2";
// Two chords to a beat: x16 is 8 beats and x8 is 4, so a round takes 8 + 4 + 4 = 16 and the verse
// 32.
constexpr std::string_view kIronVerseChords = "[[e2+b2+e3:.5]x16 [c2+g2+c3]x8 [d2+a2+d3]x8]x2";
// Four chords of 16 * 0.5 = 8 beats, two bars each, 32 beats in all.
constexpr std::string_view kIronChorusChords = "[g2+d3+g3:.5]x16 [d2+a2+d3]x16 [e2+b2+e3]x16 [c2+g2+c3]x16";
// Follows the roots and counts of the verse chords, so the two must change together. The tune
// lowers it an octave: c3 sounds as c2.
constexpr std::string_view kIronVerseBass = "[[e2:.5]x16 [c3]x8 [d3]x8]x2";
constexpr std::string_view kIronChorusBass = "[g2:.5]x16 [d3]x16 [e2]x16 [c3]x16";
// Eight bars, 32 beats, to match the verse chords.
constexpr std::string_view kIronVerseLead = "b4:1 b4:.5 a4 g4:1 e4 | g4:.5 a4 b4:1 d5:2 | e5:1 d5:.5 c5 g4:1 e4 |"
                                            " a4:1.5 b4:.5 a4:1 f#4 | b4:1 b4:.5 a4 g4:1 e4 | g4:.5 a4 b4:1 d5:2 |"
                                            " e5:1 g5 e5 d5 | d5:1 f#5 a5:2";
// Changes direction with the chords every two bars; its 32 beats match the chorus.
constexpr std::string_view kIronChorusLead = "d5:1 g5 g5:1.5 f#5:.5 | g5:1 a5 b5:2 | a5:1 f#5 d5:1.5 e5:.5 | f#5:2 a5 |"
                                             " g5:1 e5 b4:1.5 d5:.5 | e5:1 f#5 g5:2 | e5:1 g5 c6:1.5 b5:.5 | a5:2 g5";
// Hits at characters 0, 8 and 10, which at the default step of 0.25 are beats 0, 2 and 2.5 of the
// bar.
constexpr std::string_view kRockBeat = "K.......k.K.....";
constexpr std::string_view kRockBackbeat = "....S.......S...";
constexpr std::string_view kEighthHats = "H.h.H.h.H.h.H.h.";
// One bar without a hit. It keeps a drum part in step while it waits.
constexpr std::string_view kSilentBar = "................";

// Thunder Grid, A minor: Am F G E, a galloping bass under a riff and a soaring answer.
constexpr std::string_view kGridBassCycle =
    "[a1:.5 a1:.25 a1]x4 [f1:.5 f1:.25 f1]x4 [g1:.5 g1:.25 g1]x4 [e1:.5 e1:.25 e1]x4";
// Eight bars, two rounds of the bass cycle. The g#5 in the fourth and eighth bars belongs to the E
// chord there.
constexpr std::string_view kGridRiff = "e5:.5 a5 c6 b5 a5:1 e5 | f5:.5 a5 c6:1 a5 f5 | g5:.5 b5 d6:1 b5 g5 |"
                                       " g#5:1 b5 e6 d6:.5 b5 | c6:1 b5:.5 a5 e5:1 a5 | a5:1 g5:.5 f5 c5:1 f5 |"
                                       " b5:1 a5:.5 g5 d5:1 g5 | b5:1 g#5 e5:2";
// As long as the riff, 32 beats, in longer notes that leave room for the stabs.
constexpr std::string_view kGridAnswer =
    "c6:3 b5:1 | a5:4 | b5:3 c6:1 | d6:2 b5 | e6:3 d6:1 | c6:2 a5 | d6:2 c6:1 b5 | b5:4";
// Hits on beats 0, 1.5 and 2.5 of each bar: 0.5 + 1 = 1.5, then 0.5 + 0.5 more. Four chords make
// 16 beats, doubled to 32.
constexpr std::string_view kGridStabs =
    "[a3+c4+e4:.5 r:1 a3+c4+e4:.5 r a3+c4+e4 r:1 | f3+a3+c4:.5 r:1 f3+a3+c4:.5 r f3+a3+c4 r:1 |"
    " g3+b3+d4:.5 r:1 g3+b3+d4:.5 r g3+b3+d4 r:1 | g#3+b3+e4:.5 r:1 g#3+b3+e4:.5 r g#3+b3+e4 r:1]x2";

// Lasts 132 beats: riff 16, verse 32, chorus 32, riff 16, chorus 32 and a chord of 4. The crashes
// open these sections at beats 0, 16, 48, 80, 96 and 128. The chords are played twice, the second
// time an octave up, at half volume and on the other side. The snare waits out the first riff with
// four silent bars.
Tune ironCircuit()
{
    return {.name = "iron_circuit",
            .style = "RockElectronic",
            .tempo = 140,
            .parts = {
                {.instrument = &kPowerChord,
                 .notes = fmt::format("{0} {1} {2} {0} {2} e2+b2+e3:4", kIronRiff, kIronVerseChords, kIronChorusChords),
                 .pan = -0.3f},
                {.instrument = &kPowerChord,
                 .notes = fmt::format("{0} {1} {2} {0} {2} e2+b2+e3:4", kIronRiff, kIronVerseChords, kIronChorusChords),
                 .transpose = 12,
                 .volume = 0.5f,
                 .pan = 0.3f},
                {.instrument = &kRockBass,
                 .notes = fmt::format("{0} {1} {2} {0} {2} e2:4", kIronRiff, kIronVerseBass, kIronChorusBass),
                 .transpose = -12},
                {.instrument = &kSynthLead,
                 .notes = fmt::format("r:16 {} {} r:16 {} e5:4", kIronVerseLead, kIronChorusLead, kIronChorusLead),
                 .pan = 0.1f,
                 .echo = {.beats = 0.75f, .feedback = 0.25f, .mix = 0.2f}},
                {.instrument = &kPunchKick,
                 .beat = fmt::format("[{}]x32 K...............", kRockBeat),
                 .drumPitch = kKickPitch},
                {.instrument = &kRockSnare, .beat = fmt::format("[{}]x4 [{}]x28", kSilentBar, kRockBackbeat)},
                {.instrument = &kHat, .beat = fmt::format("[{}]x32", kEighthHats), .pan = 0.3f},
                {.instrument = &kCrash,
                 .beat = fmt::format("O...............[{0}]x3 O...............[{0}]x7 O...............[{0}]x7"
                                     " O...............[{0}]x3 O...............[{0}]x7 O",
                                     kSilentBar),
                 .pan = -0.2f},
            }};
}

// Lasts 152 beats: 16 of bass and kick, riff and answer twice for 2 * 64 = 128, a bar of 4 that
// climbs over a snare fill, and a last note of 4. The stabs rest for 32 beats in each round, so
// they sound under the answer and not the riff. The last gap between crashes is eight bars instead
// of seven, to take in the fill.
Tune thunderGrid()
{
    return {
        .name = "thunder_grid",
        .style = "RockElectronic",
        .tempo = 150,
        .parts = {
            {.instrument = &kRockBass, .notes = fmt::format("[{}]x9 [e1:.5 e1:.25 e1]x4 a1:4", kGridBassCycle)},
            {.instrument = &kSynthLead,
             .notes = fmt::format("r:16 [{} {}]x2 e5:1 g5 a5 b5 a5:4", kGridRiff, kGridAnswer),
             .pan = 0.15f,
             .echo = {.beats = 0.5f, .feedback = 0.3f, .mix = 0.25f}},
            {.instrument = &kStab, .notes = fmt::format("r:16 [r:32 {}]x2 r:4 a3+c4+e4:4", kGridStabs), .pan = -0.25f},
            {.instrument = &kPunchKick, .beat = "[K...k...K...k...]x37 K...............", .drumPitch = kKickPitch},
            {.instrument = &kRockSnare,
             .beat = fmt::format("[{}]x4 [{}]x32 s.s.s.s.S.s.SsSs ................", kSilentBar, kRockBackbeat)},
            {.instrument = &kHat, .beat = fmt::format("[{}]x4 [{}]x32", kSilentBar, kEighthHats), .pan = 0.3f},
            {.instrument = &kCrash,
             .beat = fmt::format("[{0}]x4 O...............[{0}]x7 O...............[{0}]x7"
                                 " O...............[{0}]x7 O...............[{0}]x8 O",
                                 kSilentBar)},
        }};
}

} // namespace

const std::vector<Tune>& rockTunes()
{
    static const std::vector<Tune> tunes = {ironCircuit(), thunderGrid()};
    return tunes;
}

} // namespace zorvak::audio
