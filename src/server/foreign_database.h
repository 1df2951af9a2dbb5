#pragma once

// A database file that SQLite reads well but that this server did not write: another program's, or one whose layout
// mark is gone. The server cannot open it (its tables clash with ours), and a new one takes its place only once the
// old one is kept aside.

#include <filesystem>

namespace zorvak::server {

/// Whether the file is a readable database with tables of its own but no layout mark of this server. Reads only.
bool isForeignDatabase(const std::filesystem::path& file);

} // namespace zorvak::server
