#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace zorvak {

/// The folder that holds everything the game keeps between runs: preferences, settings, the log and the other files.
/// It is $XDG_DATA_HOME/zorvak (or ~/.local/share/zorvak), or the folder given on the command line. While a game
/// holds it, it is locked, so that a second game on the same folder is refused instead of mixing their saves; on a
/// read-only disk without a lock file none is needed, since nothing can be saved there.
class DataFolder {
public:
    /// Makes the folder if needed and takes its lock. Gives nothing, with `error` telling why, when the folder cannot
    /// be made or another game holds it.
    static std::unique_ptr<DataFolder> open(const std::optional<std::filesystem::path>& given, std::string& error);

    /// Where the folder is when none is given: from XDG_DATA_HOME, else HOME.
    static std::filesystem::path defaultPath();

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}

    std::filesystem::path path_;
    int lock_;
};

} // namespace zorvak
