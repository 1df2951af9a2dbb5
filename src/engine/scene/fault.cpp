#include "engine/scene/fault.h"

#include "platform/log.h"

#include <atomic>

namespace zorvak {
namespace {
std::atomic<int> faults = 0;
}

void reportFault(std::string_view what)
{
    ++faults;
    logError("fault: {}", what);
}

int faultCount()
{
    return faults.load();
}

void resetFaultCount()
{
    faults = 0;
}

} // namespace zorvak
