/*
 * Writes out two electronic tunes as note text and drum rows, and returns them as one list that is
 * built on the first call. Short cycles are repeated by the tune functions, and long rests or
 * quiet bars decide when a part enters and leaves. Each block of notes opens with a length of its
 * own, so it can follow any other block without taking over that one's last length. To move a
 * section, change the rests and the bar counts of every part together.
 */
#include "engine/audio/tunes/instruments.h"
#include "engine/audio/tunes/tunes.h"

#include <fmt/format.h>

// Psychedelic electronic: four-on-the-floor with echoing arpeggios, and a rolling bass under a call-and-answer lead.
namespace zorvak::audio {
namespace {

using namespace instruments;

// Neon Drift, A minor, one chord a bar: Am F C G.
constexpr std::string_view kDriftArpCycle = "[a3:.25 c4 e4 a4]x4 [f3 a3 c4 f4]x4 [g3 c4 e4 g4]x4 [g3 b3 d4 g4]x4";
// The rest comes first, so the notes fall half a beat after each kick. A cycle is 4 * 4 = 16
// beats, the same as the arpeggio's.
constexpr std::string_view kDriftBassCycle = "[r:.5 a2]x4 [r f2]x4 [r c3]x4 [r g2]x4";
constexpr std::string_view kDriftLeadPhrase = "a4:1 c5 e5:1.5 d5:.5 | c5:2 a4 | g4:1 c5 e5 g5 | d5:3 r:1 |"
                                              " e5:1 a5 g5 e5 | f5:1.5 e5:.5 c5:2 | e5:1 d5 c5 g4 | b4:2 d5";
// As long as the phrase it follows, 32 beats or two chord cycles, but in slow notes.
constexpr std::string_view kDriftLeadHigh = "e5:4 | f5:2 a5 | g5:4 | d5:2 b4 | c5:4 | a4:2 c5 | e5:4 | d5:4";
// One chord fills a bar: the :4 on the first holds for the other three.
constexpr std::string_view kDriftPadCycle = "a3+c4+e4:4 f3+a3+c4 g3+c4+e4 g3+b3+d4";

// Prism Tunnel, E minor: Em for four bars, then C and D for two each.
constexpr std::string_view kPrismBassCycle = "[r:.25 e2 e2 e2]x16 [r c2 c2 c2]x8 [r d2 d2 d2]x8";
// Eight bars, 32 beats, the length of one bass cycle.
constexpr std::string_view kPrismLeadCycle =
    "b4:.25 e5 g5:.5 f#5 e5 d5:1 b4 | e5:.5 r e5:.25 f#5 g5:.5 a5:1 g5:.5 f#5 |"
    " b4:.25 e5 g5:.5 f#5 e5 d5:1 b4 | e5:.5 g5 b5:1 a5:.5 g5 e5:1 |"
    " g5:.5 e5 c5 e5 g5:1 e5 | c5:.5 e5 g5 b5 a5:2 |"
    " f#5:.5 d5 a4 d5 f#5:1 a5 | g5:1 f#5 e5 d5";
// Starts at beat 96, when bass, lead and drums stop, and fills the 16 + 8 + 8 = 32 beats until
// they return.
constexpr std::string_view kPrismBreakPad = "r:96 e3+g3+b3+e4:16 c3+e3+g3+c4:8 d3+f#3+a3+d4:8";
constexpr std::string_view kPrismBreakArp = "r:96 [e4:.25 b4 g4 b4]x16 [e4 c5 g4 c5]x8 [d4 a4 f#4 a4]x8";

// Drum rows here use the default step of 0.25, so sixteen characters make one bar of four beats.
constexpr std::string_view kFourOnTheFloor = "K...k...K...k...";
constexpr std::string_view kOffbeatOpenHat = "..o...o...o...o.";
constexpr std::string_view kBackbeat = "....S.......S...";
// Leaves the first quarter of every beat empty, where the kick falls.
constexpr std::string_view kRollingHat = ".hhh.hHh.hhh.hHh";
constexpr std::string_view kQuietBar = "................";

// Lasts 144 beats, 36 bars. Bass, lead, hat and clap enter at beat 32, and the pad joins the high
// lead at 32 + 2 * 32 = 96. Those four stop at 128, leaving arpeggio, pad and kick for the last
// four bars.
Tune neonDrift()
{
    return {
        .name = "neon_drift",
        .style = "Energetic",
        .tempo = 124,
        .parts = {
            {.instrument = &kArpSaw,
             .notes = fmt::format("[{}]x9", kDriftArpCycle),
             .pan = -0.2f,
             .echo = {.beats = 0.75f, .feedback = 0.35f, .mix = 0.35f}},
            {.instrument = &kOffbeatBass, .notes = fmt::format("r:32 [{}]x6", kDriftBassCycle)},
            {.instrument = &kPsyLead,
             .notes = fmt::format("r:32 [{}]x2 {}", kDriftLeadPhrase, kDriftLeadHigh),
             .pan = 0.15f,
             .echo = {.beats = 1.5f, .feedback = 0.4f, .mix = 0.3f}},
            {.instrument = &kWarmPad, .notes = fmt::format("r:96 [{}]x3", kDriftPadCycle)},
            {.instrument = &kPunchKick,
             .beat = fmt::format("[{}]x35 K...............", kFourOnTheFloor),
             .drumPitch = kKickPitch},
            {.instrument = &kOpenHat, .beat = fmt::format("[{}]x8 [{}]x24", kQuietBar, kOffbeatOpenHat), .pan = 0.3f},
            {.instrument = &kClap, .beat = fmt::format("[{}]x8 [{}]x24", kQuietBar, kBackbeat), .pan = -0.1f},
        }};
}

// Lasts 164 beats: 96 of build-up, a break of 32, a return of 32 and a last note of 4. The crashes
// mark beats 32, 128 and 160; the second comes from 8 + 1 + 23 = 32 bars.
Tune prismTunnel()
{
    return {.name = "prism_tunnel",
            .style = "Energetic",
            .tempo = 132,
            .parts = {
                {.instrument = &kRollBass, .notes = fmt::format("[{0}]x3 r:32 {0} e2:4", kPrismBassCycle)},
                {.instrument = &kPsyLead,
                 .notes = fmt::format("r:32 [{0}]x2 r:32 {0} e5:4", kPrismLeadCycle),
                 .pan = -0.1f,
                 .echo = {.beats = 0.75f, .feedback = 0.45f, .mix = 0.35f}},
                {.instrument = &kWarmPad, .notes = std::string(kPrismBreakPad)},
                {.instrument = &kBell,
                 .notes = std::string(kPrismBreakArp),
                 .pan = 0.25f,
                 .echo = {.beats = 0.5f, .feedback = 0.5f, .mix = 0.4f}},
                {.instrument = &kPunchKick,
                 .beat = fmt::format("[{0}]x24 [{1}]x8 [{0}]x8 K...............", kFourOnTheFloor, kQuietBar),
                 .drumPitch = kKickPitch},
                {.instrument = &kHat,
                 .beat = fmt::format("[{1}]x8 [{0}]x16 [{1}]x8 [{0}]x8", kRollingHat, kQuietBar),
                 .pan = 0.35f},
                {.instrument = &kClap, .beat = fmt::format("[{1}]x8 [{0}]x16 [{1}]x8 [{0}]x8", kBackbeat, kQuietBar)},
                {.instrument = &kCrash,
                 .beat = fmt::format("[{0}]x8 O...............[{0}]x23 O...............[{0}]x7 O", kQuietBar)},
            }};
}

} // namespace

const std::vector<Tune>& energeticTunes()
{
    static const std::vector<Tune> tunes = {neonDrift(), prismTunnel()};
    return tunes;
}

} // namespace zorvak::audio
