#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fmt/core.h>
#include <system_error>

namespace zorvak {
namespace {

constexpr const char* kLockName = ".lock";
constexpr const char* kFolderName = "zorvak";
// No lock is held on a read-only disk without one; see `openLock`.
constexpr int kNoLockNeeded = -2;

std::filesystem::path environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    // The XDG rules say a relative path is to be ignored.
    if (value == nullptr || value[0] != '/')
        return {};
    return value;
}

/// The lock's file, made when missing. On a read-only disk an existing one is opened for reading (a lock needs no
/// more), and a missing one is not needed: a game there writes nothing, so two of them cannot mix their saves, and
/// the store says on screen that nothing will be saved.
int openLock(const std::filesystem::path& lockPath)
{
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0 || errno != EROFS)
        return lock;
    const int readOnly = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0 && errno == ENOENT)
        return kNoLockNeeded;
    return readOnly;
}

} // namespace

std::filesystem::path DataFolder::defaultPath()
{
    const std::filesystem::path dataHome = environmentPath("XDG_DATA_HOME");
    if (!dataHome.empty())
        return dataHome / kFolderName;
    const std::filesystem::path home = environmentPath("HOME");
    return (home.empty() ? std::filesystem::current_path() : home) / ".local" / "share" / kFolderName;
}

std::unique_ptr<DataFolder> DataFolder::open(const std::optional<std::filesystem::path>& given, std::string& error)
{
    const std::filesystem::path path = std::filesystem::absolute(given.value_or(defaultPath()));
    std::error_code made;
    std::filesystem::create_directories(path, made);
    if (made) {
        error = fmt::format("cannot make the data folder {}: {}", path.string(), made.message());
        return nullptr;
    }
    const std::filesystem::path lockPath = path / kLockName;
    const int lock = openLock(lockPath);
    if (lock == kNoLockNeeded)
        return std::unique_ptr<DataFolder>(new DataFolder(path, lock));
    if (lock < 0) {
        error = fmt::format("cannot open {}: {}", lockPath.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        error = held ? fmt::format("another game is already using the data folder {}", path.string())
                     : fmt::format("cannot lock {}: {}", lockPath.string(), std::strerror(errno));
        ::close(lock);
        return nullptr;
    }
    return std::unique_ptr<DataFolder>(new DataFolder(path, lock));
}

DataFolder::~DataFolder()
{
    if (lock_ >= 0)
        ::close(lock_);
}

} // namespace zorvak
