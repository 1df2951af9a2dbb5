/*
 * Makes the short sounds once, at construction, and plays them on SDL_mixer channels. With a
 * device, each row of `effectRows` is rendered, wrapped as WAV bytes in memory and loaded into a
 * `Mix_Chunk` that `Sounds` frees. Without one, `sounds_` stays null and `play` and `setVolume` do
 * nothing.
 */
#include "engine/audio/sound_effects.h"

#include "engine/audio/synthesizer.h"
#include "engine/audio/wav_file.h"
#include "platform/log.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace zorvak::audio {
namespace {

constexpr float kEffectPeak = 0.6f;
// To SDL_mixer this means the first free channel when playing and all channels when setting the
// volume.
constexpr int kAnyChannel = -1;

constexpr Instrument kClickTone{.attack = 0.001f,
                                .decay = 0.03f,
                                .sustain = 0,
                                .release = 0.02f,
                                .volume = 1,
                                .gate = 1,
                                .lowPass = 6000,
                                .pitchDrop = 5,
                                .pitchDropTime = 0.01f};
constexpr Instrument kThud{.wave = Wave::Sine,
                           .attack = 0.001f,
                           .decay = 0.12f,
                           .sustain = 0,
                           .release = 0.04f,
                           .volume = 1,
                           .gate = 1,
                           .pitchDrop = 18,
                           .pitchDropTime = 0.02f};
constexpr Instrument kCrunch{.wave = Wave::Noise,
                             .attack = 0.001f,
                             .decay = 0.08f,
                             .sustain = 0,
                             .release = 0.03f,
                             .volume = 0.5f,
                             .gate = 1,
                             .lowPass = 3000};

struct EffectRow {
    SoundEffect effect;
    Tune tune;
};

std::vector<EffectRow> effectRows()
{
    // Tempo sets how long a note is held: at 600 a beat is 0.1 seconds, so the click's quarter
    // beat is 25 ms, followed by its 20 ms release.
    return {
        {SoundEffect::Click,
         {.name = "click", .tempo = 600, .parts = {{.instrument = &kClickTone, .notes = "e6:.25"}}}},
        {SoundEffect::Hit,
         {.name = "hit",
          .tempo = 300,
          .parts = {{.instrument = &kThud, .notes = "a2:.5"}, {.instrument = &kCrunch, .notes = "c4:.5"}}}},
    };
}

} // namespace

struct SoundEffects::Sounds {
    // Indexed by the value of `SoundEffect`; another effect needs a larger array, or `at` throws.
    std::array<Mix_Chunk*, 2> chunks{};

    ~Sounds()
    {
        for (Mix_Chunk* chunk : chunks)
            if (chunk)
                Mix_FreeChunk(chunk);
    }
};

SoundEffects::SoundEffects(AudioDevice* device)
{
    if (!device)
        return;
    sounds_ = std::make_unique<Sounds>();
    for (const EffectRow& row : effectRows()) {
        const std::vector<std::uint8_t> bytes = encodeWav(renderSound(row.tune, kEffectPeak));
        // The stream only points at `bytes`, which lives for this round of the loop. That is
        // enough, as the chunk is decoded within the call; the 1 closes the stream.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk)
            logError("cannot load the sound {}: {}", row.tune.name, Mix_GetError());
        // A failed load is stored as null, and `play` passes over it.
        sounds_->chunks.at(static_cast<std::size_t>(row.effect)) = chunk;
    }
}

SoundEffects::~SoundEffects() = default;

void SoundEffects::play(SoundEffect effect) const
{
    if (!sounds_)
        return;
    if (Mix_Chunk* chunk = sounds_->chunks.at(static_cast<std::size_t>(effect)))
        Mix_PlayChannel(kAnyChannel, chunk, 0);
}

void SoundEffects::setVolume(float volume)
{
    if (sounds_)
        Mix_Volume(kAnyChannel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace zorvak::audio
