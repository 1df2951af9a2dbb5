/*
 * Opens SDL's audio subsystem and then the mixer on top of it, and closes them in reverse order
 * when the device is destroyed. A failed step is logged and gives null.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/synthesizer.h"
#include "platform/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace zorvak::audio {
namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 2048;
constexpr int kEffectChannels = 16;

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("no sound: {}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        logInfo("no sound: {}", Mix_GetError());
        // No AudioDevice exists yet to release the subsystem in its destructor, so this path does
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice::~AudioDevice()
{
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace zorvak::audio
