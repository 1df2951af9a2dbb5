/*
 * Defines the sounds that the parts of the tunes point at, as constants for wave, envelope,
 * filters and pitch movement. A part keeps the address of its instrument; being inline constants,
 * these have one address throughout the program and live as long as it runs. Fields left out take
 * the defaults of Instrument, and those named must stay in the order in which it declares them. A
 * change here reaches every tune that uses the instrument, so to alter a single tune, set the
 * volume of its part instead.
 */
#pragma once

#include "engine/audio/instrument.h"

// The instruments of the game's own tunes. Levels are relative: each tune is levelled as a whole.
namespace zorvak::audio::instruments {

// Names no wave, so the default of Instrument applies, with a duty of 0.25. The vibrato delay
// keeps the start of a note steady.
inline constexpr Instrument kTwangLead{.duty = 0.25f,
                                       .decay = 0.15f,
                                       .sustain = 0.55f,
                                       .release = 0.1f,
                                       .volume = 0.32f,
                                       .lowPass = 5000,
                                       .vibratoDepth = 0.12f,
                                       .vibratoRate = 5.5f,
                                       .vibratoDelay = 0.25f};
// With sustain at 0 the chord dies away after its decay, however long it is written. The last
// four-beat chord of a tune fades just as the half-beat ones do.
inline constexpr Instrument kStrum{
    .attack = 0.003f, .decay = 0.12f, .sustain = 0, .release = 0.05f, .volume = 0.15f, .lowPass = 2500};
// Holds a level of 0.6 after the decay, unlike the strum, so the bass carries on under the chords
// that fall between its notes.
inline constexpr Instrument kWalkBass{
    .wave = Wave::Triangle, .decay = 0.25f, .sustain = 0.6f, .release = 0.06f, .volume = 0.6f, .gate = 0.85f};
inline constexpr Instrument kFiddle{.wave = Wave::Saw,
                                    .attack = 0.12f,
                                    .decay = 0.3f,
                                    .sustain = 0.8f,
                                    .release = 0.3f,
                                    .volume = 0.22f,
                                    .lowPass = 1800,
                                    .detune = 8,
                                    .vibratoDepth = 0.15f,
                                    .vibratoDelay = 0.3f};
// A triangle has weak upper harmonics, so the line stays soft though the waltz plays it an octave
// above the lead.
inline constexpr Instrument kFlute{
    .wave = Wave::Triangle, .attack = 0.02f, .sustain = 0.8f, .release = 0.1f, .volume = 0.22f, .vibratoDepth = 0.1f};
// The fall in pitch at the start gives the sine its thump. Sustain is 0, so the drum stops by
// itself. The waltz turns its part down to 0.6.
inline constexpr Instrument kBrushKick{.wave = Wave::Sine,
                                       .attack = 0.001f,
                                       .decay = 0.25f,
                                       .sustain = 0,
                                       .release = 0.05f,
                                       .volume = 0.7f,
                                       .gate = 1,
                                       .pitchDrop = 24};
// The tone mixed in at 190 Hz gives the drum a body; filtered noise alone would sound nearer to a
// hat.
inline constexpr Instrument kBrushSnare{.wave = Wave::Noise,
                                        .attack = 0.001f,
                                        .decay = 0.12f,
                                        .sustain = 0,
                                        .release = 0.05f,
                                        .volume = 0.5f,
                                        .lowPass = 4000,
                                        .toneMix = 0.3f,
                                        .toneHz = 190};
// The high-pass leaves the top of the noise, and the very short decay keeps hits apart in fast
// rows: a quarter beat at tempo 132 is 60 / 132 / 4, about 0.11 seconds. Country, energetic and
// rock tunes share it.
inline constexpr Instrument kHat{.wave = Wave::Noise,
                                 .attack = 0.001f,
                                 .decay = 0.04f,
                                 .sustain = 0,
                                 .release = 0.02f,
                                 .volume = 0.4f,
                                 .highPass = 7000};
// Differs from kHat chiefly in its decay, 0.25 against 0.04, which lets it ring between the beats.
inline constexpr Instrument kOpenHat{.wave = Wave::Noise,
                                     .attack = 0.001f,
                                     .decay = 0.25f,
                                     .sustain = 0,
                                     .release = 0.1f,
                                     .volume = 0.35f,
                                     .highPass = 6000};
// Falls further than kBrushKick, 30 against 24, and sets the time of the fall itself. Energetic
// and rock tunes both use it, so retuning it for one style changes the other.
inline constexpr Instrument kPunchKick{.wave = Wave::Sine,
                                       .attack = 0.001f,
                                       .decay = 0.3f,
                                       .sustain = 0,
                                       .release = 0.05f,
                                       .volume = 0.6f,
                                       .gate = 1,
                                       .pitchDrop = 30,
                                       .pitchDropTime = 0.025f};
// The two filters together leave a band of noise from about 800 to 6000, mostly below the hats.
inline constexpr Instrument kClap{.wave = Wave::Noise,
                                  .attack = 0.001f,
                                  .decay = 0.15f,
                                  .sustain = 0,
                                  .release = 0.05f,
                                  .volume = 0.6f,
                                  .lowPass = 6000,
                                  .highPass = 800};
// The low sustain makes the start of each note stand out, which keeps sixteen notes a bar distinct
// under their echoes.
inline constexpr Instrument kArpSaw{.wave = Wave::Saw,
                                    .attack = 0.002f,
                                    .decay = 0.12f,
                                    .sustain = 0.25f,
                                    .release = 0.08f,
                                    .volume = 0.16f,
                                    .lowPass = 2200,
                                    .detune = 6};
// The low-pass at 500 takes away most of the buzz of the saw. The short release ends a note before
// the kick that follows it.
inline constexpr Instrument kOffbeatBass{.wave = Wave::Saw,
                                         .attack = 0.002f,
                                         .decay = 0.12f,
                                         .sustain = 0.5f,
                                         .release = 0.04f,
                                         .volume = 0.5f,
                                         .lowPass = 500};
// Decays faster than kOffbeatBass, 0.08 against 0.12, because it plays three notes in a beat, a
// quarter beat apart; longer ones would run together.
inline constexpr Instrument kRollBass{.wave = Wave::Saw,
                                      .attack = 0.002f,
                                      .decay = 0.08f,
                                      .sustain = 0.3f,
                                      .release = 0.03f,
                                      .volume = 0.45f,
                                      .lowPass = 700};
// Names neither wave nor duty, so both come from Instrument. Its vibrato sets in sooner than that
// of kTwangLead.
inline constexpr Instrument kPsyLead{.attack = 0.01f,
                                     .decay = 0.2f,
                                     .sustain = 0.6f,
                                     .release = 0.15f,
                                     .volume = 0.2f,
                                     .lowPass = 3000,
                                     .vibratoDepth = 0.2f,
                                     .vibratoRate = 6,
                                     .vibratoDelay = 0.15f};
inline constexpr Instrument kWarmPad{.wave = Wave::Saw,
                                     .attack = 0.6f,
                                     .decay = 0.5f,
                                     .sustain = 0.8f,
                                     .release = 0.8f,
                                     .volume = 0.12f,
                                     .gate = 1,
                                     .lowPass = 1200,
                                     .detune = 10};
// The release outlasts the quarter-beat notes of its arpeggio, so their tails overlap.
inline constexpr Instrument kBell{
    .wave = Wave::Triangle, .attack = 0.001f, .decay = 0.4f, .sustain = 0, .release = 0.3f, .volume = 0.2f};
// Iron Circuit plays this in two parts at once, with three notes to a chord, so a small rise in
// volume here adds up quickly.
inline constexpr Instrument kPowerChord{.wave = Wave::Saw,
                                        .attack = 0.003f,
                                        .decay = 0.2f,
                                        .sustain = 0.7f,
                                        .release = 0.05f,
                                        .volume = 0.13f,
                                        .gate = 0.85f,
                                        .lowPass = 2600,
                                        .detune = 12};
// The low-pass at 600 keeps it beneath the power chords, which pass up to 2600.
inline constexpr Instrument kRockBass{.wave = Wave::Saw,
                                      .attack = 0.003f,
                                      .sustain = 0.8f,
                                      .release = 0.04f,
                                      .volume = 0.3f,
                                      .gate = 0.8f,
                                      .lowPass = 600};
// Lets through more of the top than kPsyLead, 4000 against 3000, which helps the melody stand out
// from the saw chords.
inline constexpr Instrument kSynthLead{.duty = 0.3f,
                                       .attack = 0.01f,
                                       .decay = 0.2f,
                                       .sustain = 0.7f,
                                       .release = 0.12f,
                                       .volume = 0.22f,
                                       .lowPass = 4000,
                                       .detune = 5,
                                       .vibratoDepth = 0.15f};
// Sustain 0 keeps the chord a short hit even where it is written long, as at the end of Thunder
// Grid.
inline constexpr Instrument kStab{.wave = Wave::Saw,
                                  .attack = 0.002f,
                                  .decay = 0.18f,
                                  .sustain = 0,
                                  .release = 0.06f,
                                  .volume = 0.16f,
                                  .lowPass = 3000,
                                  .detune = 8};
// Brighter and longer than kBrushSnare: low-pass 6000 against 4000, decay 0.16 against 0.12.
inline constexpr Instrument kRockSnare{.wave = Wave::Noise,
                                       .attack = 0.001f,
                                       .decay = 0.16f,
                                       .sustain = 0,
                                       .release = 0.05f,
                                       .volume = 0.7f,
                                       .lowPass = 6000,
                                       .toneMix = 0.35f,
                                       .toneHz = 200};
// The long decay suits single hits that mark a new section.
inline constexpr Instrument kCrash{.wave = Wave::Noise,
                                   .attack = 0.001f,
                                   .decay = 0.9f,
                                   .sustain = 0,
                                   .release = 0.3f,
                                   .volume = 0.13f,
                                   .highPass = 4000};

/// The pitch at which the kick drums are tuned.
inline constexpr int kKickPitch = 36;

} // namespace zorvak::audio::instruments
