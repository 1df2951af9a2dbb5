#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorvak {

/// The game's own files: read whole, written so that a crash or a full disk never leaves half a file, and kept aside
/// rather than lost when they cannot be read.

/// The whole content of a file, or nothing when it cannot be read (a folder where the file should be included).
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Whether something stands at the path that cannot be read as a file: unreadable data, to be kept aside rather than
/// taken for a file that was never written.
bool isUnreadableFile(const std::filesystem::path& path);

/// Writes `content` to a temporary file beside `path`, flushes it to the disk and renames it over `path`. On any
/// failure the old file is left as it was, the temporary one is removed, and the failure is logged.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content);

/// The name a damaged file is kept under: "stages2.txt" becomes "stages2.txt.damaged-1", or the first of "-2", "-3"
/// ... that is still free.
std::filesystem::path keptAsideName(const std::filesystem::path& path, int number);

/// Moves a file that could not be read out of the way, under the first free kept-aside name, never over an earlier
/// one. Gives the new name, or nothing when the file could not be moved (or did not exist).
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path);

} // namespace zorvak
