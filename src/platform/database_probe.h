#pragma once

// Tells a database file that SQLite cannot read as one (junk, a damaged file) from one that fails for another reason
// (a full or locked disk), so that only unreadable data is kept aside.

#include <filesystem>

namespace zorvak {

/// Whether the file exists and is no readable SQLite database (a folder in its place is none either). Reads only;
/// writes nothing beside the file.
bool isUnreadableDatabase(const std::filesystem::path& file);

} // namespace zorvak
