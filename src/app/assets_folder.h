#pragma once

#include <filesystem>

namespace zorvak {

/// The game's pictures, rigs and music: the "assets" folder beside the program, found before the game moves into
/// its data folder.
std::filesystem::path assetsFolder();

} // namespace zorvak
