#include "platform/files.h"

#include "platform/log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

namespace zorvak {
namespace {

// Far more than any folder will hold; a bound only so that a file system that refuses every name cannot loop us.
constexpr int kMaxKeptAside = 10'000;
constexpr std::size_t kReadChunk = 64 * 1024;

std::string systemError()
{
    return std::strerror(errno);
}

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    int get() const { return descriptor_; }

    bool close()
    {
        const int result = ::close(descriptor_);
        descriptor_ = -1;
        return result == 0;
    }

private:
    int descriptor_;
};

bool writeAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// So that a rename survives a power cut, the folder that holds it is flushed too.
void syncFolder(const std::filesystem::path& folder)
{
    const Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        ::fsync(directory.get());
}

constexpr std::string_view kTemporaryMark = ".tmp-";

std::filesystem::path temporaryName(const std::filesystem::path& path)
{
    return std::filesystem::path(path).concat(std::string(kTemporaryMark) + std::to_string(::getpid()));
}

/// Whether a process of this number still runs (one of another user counts too).
bool processRuns(pid_t process)
{
    return ::kill(process, 0) == 0 || errno == EPERM;
}

/// A game killed between writing its temporary file and renaming it leaves that file behind; the next write of the
/// same file removes those of games that no longer run, so that a folder does not fill with them. A game that still
/// runs may be about to rename its own, which is left alone.
void removeStaleTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = path.filename().string() + std::string(kTemporaryMark);
    std::error_code error;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string number = name.substr(prefix.size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 9)
            continue;
        const auto process = static_cast<pid_t>(std::stol(number));
        if (process != ::getpid() && !processRuns(process))
            ::unlink(entry->path().c_str());
    }
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& path)
{
    // A folder or a device where a file should be is unreadable data, like a file that cannot be opened.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string content;
    std::array<char, kReadChunk> buffer{};
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return content;
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

bool isUnreadableFile(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error)) && !error && !readFile(path);
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content)
{
    const std::filesystem::path temporary = temporaryName(path);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    const bool written = file.get() >= 0 && writeAll(file.get(), content) && ::fsync(file.get()) == 0 && file.close() &&
                         std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        logError("could not write {}: {}", path.string(), systemError());
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    removeStaleTemporaries(path);
    return true;
}

std::filesystem::path keptAsideName(const std::filesystem::path& path, int number)
{
    return std::filesystem::path(path).concat(".damaged-" + std::to_string(number));
}

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path)
{
    for (int number = 1; number <= kMaxKeptAside; ++number) {
        const std::filesystem::path aside = keptAsideName(path, number);
        // renameat2 with RENAME_NOREPLACE refuses to overwrite, so two games racing cannot lose a kept file.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            logWarning("kept the unreadable {} aside as {}", path.string(), aside.string());
            return aside;
        }
        if (errno != EEXIST)
            break;
    }
    logError("could not keep {} aside: {}", path.string(), systemError());
    return std::nullopt;
}

} // namespace zorvak
