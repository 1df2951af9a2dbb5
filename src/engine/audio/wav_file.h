#pragma once

#include "engine/audio/pcm.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zorvak::audio {

/// The bytes of a RIFF WAVE file holding `pcm`, as the mixer and other tools read it.
std::vector<std::uint8_t> encodeWav(const Pcm& pcm);

/// Reads back a file that `encodeWav` wrote; nothing when it is not one (missing, cut short, another format).
std::optional<Pcm> decodeWav(const std::vector<std::uint8_t>& bytes);

/// Writes under a temporary name and renames, so that a reader never sees half a file. False when it cannot. Any
/// thread may write.
bool writeWavFile(const std::filesystem::path& path, const Pcm& pcm);

/// Reads a whole file; nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);

} // namespace zorvak::audio
