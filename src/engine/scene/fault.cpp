#include "engine/scene/fault.h"

#include "platform/log.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace zorvak {
namespace {
// Faults are bugs, so few are kept; a long run that keeps hitting one still counts them all.
constexpr std::size_t kKeptTexts = 64;

std::atomic<int> faults = 0;
std::mutex textsLock;
std::vector<std::string> texts;
} // namespace

void reportFault(std::string_view what)
{
    ++faults;
    {
        const std::lock_guard lock(textsLock);
        if (texts.size() < kKeptTexts)
            texts.emplace_back(what);
    }
    logError("fault: {}", what);
}

int faultCount()
{
    return faults.load();
}

void resetFaultCount()
{
    takeFaults();
}

std::vector<std::string> takeFaults()
{
    const std::lock_guard lock(textsLock);
    faults = 0;
    return std::exchange(texts, {});
}

} // namespace zorvak
