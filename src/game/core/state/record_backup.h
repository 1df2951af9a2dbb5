#pragma once

// A stored text that could not be read is copied to a file of its own in the data folder before anything is saved
// over it, so that nothing the player had is lost.

#include <filesystem>
#include <optional>
#include <string_view>

namespace zorvak {

/// Writes `text` to "<key>.txt.damaged-N" in the data folder and logs why; gives the file, or nothing when it
/// could not be written.
std::optional<std::filesystem::path> keepUnreadableText(std::string_view key, std::string_view text,
                                                        std::string_view why);

/// `keepUnreadableText`, and when the text cannot be kept, the preference store holds that key as it stands on the
/// disk for the rest of the run, so that no save replaces the only copy. Answers whether the text was kept.
bool keepUnreadableOrHold(std::string_view key, std::string_view text, std::string_view why);

} // namespace zorvak
