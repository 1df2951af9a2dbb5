#include "game/core/state/startup_notices.h"

#include <algorithm>
#include <utility>

namespace zorvak {

namespace {
std::vector<std::string>& notices()
{
    static std::vector<std::string> list;
    return list;
}
} // namespace

void addStartupNotice(std::string text)
{
    if (std::find(notices().begin(), notices().end(), text) == notices().end())
        notices().push_back(std::move(text));
}

std::vector<std::string> takeStartupNotices()
{
    return std::exchange(notices(), {});
}

} // namespace zorvak
