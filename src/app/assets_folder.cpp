/*
 * Resolves the running program's link under /proc once and keeps the path of the assets folder
 * beside it, empty if that folder is missing.
 */
#include "app/assets_folder.h"

#include <system_error>

namespace zorvak {

std::filesystem::path assetsFolder()
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        const std::filesystem::path beside = program.parent_path() / "assets";
        return std::filesystem::canonical(beside, error);
    }();
    return folder;
}

} // namespace zorvak
