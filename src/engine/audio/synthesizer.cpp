/*
 * Renders the parts of a tune into one stereo float mix and turns that into 16-bit samples.
 * `renderMix` sets the buffer's length and calls `renderPart` for each part, which parses the
 * text, sums the notes into a mono track with `renderVoice`, then pans it and adds echoes. The
 * gain is measured only once all parts are in: `renderTune` aims at a fixed loudness,
 * `renderSound` at a peak. `toPcm` then applies gain, limiter and fade in that order.
 */
#include "engine/audio/synthesizer.h"

#include "engine/audio/note_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace zorvak::audio {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kTargetLoudness = 0.16f; // root mean square of the levelled mix, about -16 dBFS
constexpr float kLimiterKnee = 0.8f;     // above this the peaks are rounded off
constexpr float kFadeOut = 0.3f;         // seconds at the very end brought down to silence
constexpr int kMiddleA = 69;
constexpr float kMiddleAHz = 440;
constexpr float kSwingShare = 1.0f / 6; // an off-beat eighth with full swing falls a triplet late

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    explicit Stereo(std::size_t frames) : left(frames), right(frames) {}
};

float hertz(float pitch)
{
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880. Fractions are
    // allowed, which vibrato and pitch drops rely on.
    return kMiddleAHz * std::exp2((pitch - kMiddleA) / 12);
}

// Softens the step of a wave that jumps within one sample, which would otherwise whistle as aliasing.
float polyBlep(float t, float dt)
{
    // `t` is the phase and `dt` the phase one sample covers. The correction goes from 0 to 1 in
    // the last sample before the jump and from -1 back to 0 in the first one after it; elsewhere
    // it is 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

class Oscillator {
public:
    float next(const Instrument& instrument, float step)
    {
        const float t = phase_;
        phase_ += step;
        phase_ -= std::floor(phase_);
        switch (instrument.wave) {
        case Wave::Square: {
            // Shifts the phase so that the falling edge, at `duty`, lands on 0 where `polyBlep`
            // expects a jump. Its correction is subtracted because the wave falls there.
            const float shifted = t + 1 - instrument.duty;
            return (t < instrument.duty ? 1.0f : -1.0f) + polyBlep(t, step) -
                   polyBlep(shifted - std::floor(shifted), step);
        }
        case Wave::Triangle:
            return 4 * std::abs(t - 0.5f) - 1;
        case Wave::Saw:
            return 2 * t - 1 - polyBlep(t, step);
        case Wave::Sine:
            return std::sin(kTwoPi * t);
        case Wave::Noise:
            return noise();
        }
        return 0;
    }

private:
    float noise()
    {
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        return static_cast<float>(noise_) / static_cast<float>(UINT32_MAX) * 2 - 1;
    }

    float phase_ = 0;
    // Must not be zero, which the shifts and xors would keep at zero for good. The fixed seed
    // gives every new oscillator the same noise.
    std::uint32_t noise_ = 0x9E3779B9u;
};

class OnePole {
public:
    // The share is how far the state moves towards the input per sample: about 0.57 for 6000 Hz at
    // 44100. A cutoff of 0 gives 1, which passes the input through.
    OnePole(float cutoff, int sampleRate) : share_(cutoff > 0 ? 1 - std::exp(-kTwoPi * cutoff / sampleRate) : 1) {}

    float lowPass(float input) { return state_ += share_ * (input - state_); }

private:
    float share_;
    float state_ = 0;
};

float envelope(const Instrument& instrument, float t, float held)
{
    const auto level = [&](float at) {
        if (at < instrument.attack)
            return at / instrument.attack;
        const float decayed = (at - instrument.attack) / std::max(instrument.decay, 1e-4f);
        return decayed >= 1 ? instrument.sustain : 1 - (1 - instrument.sustain) * decayed;
    };
    if (t < held)
        return level(t);
    // The release starts from the level reached when the note ends, not from `sustain`, so a short
    // note does not jump. With attack 0.1, decay 0.2, sustain 0.5 and a hold of 0.2, it falls from
    // 0.75.
    return level(held) * std::max(0.0f, 1 - (t - held) / std::max(instrument.release, 1e-4f));
}

float pitchAt(const Instrument& instrument, float pitch, float t)
{
    // Starts `pitchDrop` semitones high and settles on the note: a drop of 18 has about 6.6 left
    // after one `pitchDropTime`.
    if (instrument.pitchDrop != 0)
        pitch += instrument.pitchDrop * std::exp(-t / instrument.pitchDropTime);
    // Time is counted from the end of the delay, so the sine sets in at 0 without a jump in pitch.
    if (instrument.vibratoDepth != 0 && t > instrument.vibratoDelay)
        pitch += instrument.vibratoDepth * std::sin(kTwoPi * instrument.vibratoRate * (t - instrument.vibratoDelay));
    return pitch;
}

struct VoiceNote {
    int start = 0;  ///< frame
    float held = 0; ///< seconds
    float pitch = 0;
    float loudness = 0;
};

// Writes one note, mono, into `out` from its start frame on.
void renderVoice(const Instrument& instrument, const VoiceNote& note, int sampleRate, std::vector<float>& out)
{
    // Fresh for each note, so no phase or filter state carries over from the one before.
    Oscillator main;
    Oscillator detuned;
    Oscillator tone;
    OnePole low(instrument.lowPass, sampleRate);
    OnePole high(instrument.highPass, sampleRate);
    const float detuneRatio = std::exp2(instrument.detune / 1200);
    const float toneStep = instrument.toneHz / static_cast<float>(sampleRate);
    const Instrument triangle{.wave = Wave::Triangle};
    const auto frames = static_cast<int>((note.held + instrument.release) * static_cast<float>(sampleRate));
    // Whatever would sound beyond the end of the buffer is cut off.
    const int end = std::min(note.start + frames, static_cast<int>(out.size()));
    for (int frame = note.start; frame < end; ++frame) {
        const float t = static_cast<float>(frame - note.start) / static_cast<float>(sampleRate);
        const float step = hertz(pitchAt(instrument, note.pitch, t)) / static_cast<float>(sampleRate);
        float sample = main.next(instrument, step);
        if (instrument.detune != 0)
            sample = (sample + detuned.next(instrument, step * detuneRatio)) / 2;
        if (instrument.toneMix != 0)
            sample = sample * (1 - instrument.toneMix) + tone.next(triangle, toneStep) * instrument.toneMix;
        if (instrument.lowPass > 0)
            sample = low.lowPass(sample);
        // What the low pass keeps is taken away, which leaves the highs.
        if (instrument.highPass > 0)
            sample -= high.lowPass(sample);
        out[static_cast<std::size_t>(frame)] += sample * envelope(instrument, t, note.held) * note.loudness;
    }
}

float swung(float beat, float swing)
{
    const float within = beat - std::floor(beat);
    // Only notes halfway through a beat move: with full swing 1.5 becomes about 1.667, while 1.25
    // stays. The tolerance absorbs rounding in summed lengths.
    return std::abs(within - 0.5f) < 1e-4f ? beat + swing * kSwingShare : beat;
}

// Repeats of the part, first on the left, then the right, and so on.
void addEcho(const std::vector<float>& mono, const Echo& echo, float secondsPerBeat, int sampleRate, Stereo& out)
{
    const auto delay = static_cast<std::size_t>(echo.beats * secondsPerBeat * static_cast<float>(sampleRate));
    // Without a delay the loop would read the very samples it is about to write.
    if (delay == 0)
        return;
    std::vector<float> left(mono.size());
    std::vector<float> right(mono.size());
    for (std::size_t i = delay; i < mono.size(); ++i) {
        // Each side feeds the other one delay later. With feedback 0.5, a single sample of 1
        // returns as 1 on the left, 0.5 on the right, then 0.25 on the left, all scaled by `mix`.
        left[i] = mono[i - delay] + echo.feedback * right[i - delay];
        right[i] = echo.feedback * left[i - delay];
        out.left[i] += echo.mix * left[i];
        out.right[i] += echo.mix * right[i];
    }
}

void renderPart(const Tune& tune, const Part& part, int sampleRate, Stereo& mix)
{
    const float secondsPerBeat = 60 / tune.tempo;
    const std::vector<NoteEvent> events =
        part.beat.empty() ? parseNotes(part.notes) : parseBeat(part.beat, part.step, part.drumPitch);
    std::vector<float> mono(mix.left.size());
    const Instrument& instrument = *part.instrument;
    for (const NoteEvent& event : events) {
        const float start = swung(event.beat, tune.swing) * secondsPerBeat;
        renderVoice(instrument,
                    {.start = static_cast<int>(start * static_cast<float>(sampleRate)),
                     .held = event.length * secondsPerBeat * instrument.gate,
                     .pitch = static_cast<float>(event.pitch + part.transpose),
                     .loudness = event.velocity * instrument.volume * part.volume},
                    sampleRate, mono);
    }
    // Maps pan -1 to 1 onto a quarter circle. The squares of the two gains sum to 1, so power
    // stays even across the field; the centre gives both about 0.707.
    const float angle = (std::clamp(part.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float leftGain = std::cos(angle);
    const float rightGain = std::sin(angle);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mix.left[i] += mono[i] * leftGain;
        mix.right[i] += mono[i] * rightGain;
    }
    if (part.echo.mix > 0)
        addEcho(mono, part.echo, secondsPerBeat, sampleRate, mix);
}

float limit(float sample)
{
    const float size = std::abs(sample);
    if (size <= kLimiterKnee)
        return sample;
    const float headroom = 1 - kLimiterKnee;
    // The curve joins the straight part at the knee and does not pass 1: an input of 1 comes out
    // near 0.952. The conversion to 16 bits relies on that bound.
    return std::copysign(kLimiterKnee + headroom * std::tanh((size - kLimiterKnee) / headroom), sample);
}

float loudness(const Stereo& mix)
{
    double sum = 0;
    for (std::size_t i = 0; i < mix.left.size(); ++i)
        sum += double(mix.left[i]) * mix.left[i] + double(mix.right[i]) * mix.right[i];
    return static_cast<float>(std::sqrt(sum / std::max<double>(1, 2.0 * static_cast<double>(mix.left.size()))));
}

float peak(const Stereo& mix)
{
    float highest = 0;
    for (std::size_t i = 0; i < mix.left.size(); ++i)
        highest = std::max({highest, std::abs(mix.left[i]), std::abs(mix.right[i])});
    return highest;
}

Pcm toPcm(const Stereo& mix, float gain, float fadeOut, int sampleRate)
{
    const auto fadeFrames = static_cast<std::size_t>(fadeOut * static_cast<float>(sampleRate));
    const std::size_t frames = mix.left.size();
    Pcm pcm{.sampleRate = sampleRate, .channels = 2};
    pcm.samples.reserve(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        // Frames remaining, this one included, and not the left channel. With no fade `fadeFrames`
        // is 0, so the division is never reached.
        const std::size_t left = frames - i;
        const float fade = left < fadeFrames ? static_cast<float>(left) / static_cast<float>(fadeFrames) : 1;
        for (float sample : {mix.left[i], mix.right[i]})
            pcm.samples.push_back(static_cast<std::int16_t>(std::lround(limit(sample * gain) * fade * 32767)));
    }
    return pcm;
}

Stereo renderMix(const Tune& tune, float seconds, int sampleRate)
{
    Stereo mix(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)));
    for (const Part& part : tune.parts)
        renderPart(tune, part, sampleRate, mix);
    return mix;
}

float tuneBeats(const Tune& tune)
{
    float beats = 0;
    for (const Part& part : tune.parts)
        beats = std::max(beats, textBeats(part.notes, part.beat, part.step));
    return beats;
}

} // namespace

float tuneSeconds(const Tune& tune)
{
    return tuneBeats(tune) * 60 / tune.tempo + kTuneTail;
}

Pcm renderTune(const Tune& tune, int sampleRate)
{
    const Stereo mix = renderMix(tune, tuneSeconds(tune), sampleRate);
    const float measured = loudness(mix);
    // A silent mix gets a gain of 0 in place of a division by zero.
    return toPcm(mix, measured > 0 ? kTargetLoudness / measured : 0, kFadeOut, sampleRate);
}

Pcm renderSound(const Tune& tune, float peakLevel, int sampleRate)
{
    float release = 0;
    for (const Part& part : tune.parts)
        release = std::max(release, part.instrument->release);
    // The longest release among the parts is added so that a note ending on the last beat can die
    // away.
    const Stereo mix = renderMix(tune, tuneBeats(tune) * 60 / tune.tempo + release, sampleRate);
    const float highest = peak(mix);
    // A `peakLevel` up to the limiter's knee of 0.8 is reached as given; above it the peaks come
    // out lower.
    return toPcm(mix, highest > 0 ? peakLevel / highest : 0, 0, sampleRate);
}

} // namespace zorvak::audio
