#include "game/core/music/music_output.h"

namespace zorvak {
namespace {

MusicOutput& installed()
{
    static MusicOutput output;
    return output;
}

} // namespace

void installMusicOutput(MusicOutput output)
{
    installed() = output;
}

audio::AudioDevice* musicDevice()
{
    return installed().device;
}

const audio::MusicLibrary& musicLibrary()
{
    // With no device nothing is ever recorded, so the silent library needs no cache folder.
    static const audio::MusicLibrary silent{std::filesystem::path{}};
    return installed().library ? *installed().library : silent;
}

} // namespace zorvak
