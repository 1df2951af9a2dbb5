/*
 * Keeps one list of pending messages, oldest first, that lives as long as the program. A notice is
 * identified by its text alone: adding compares whole strings, and a toast reports back the text
 * it showed.
 */
#include "game/core/state/startup_notices.h"

#include "game/core/services/toast_sink.h"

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
    if (std::find(notices().begin(), notices().end(), text) != notices().end())
        return;
    notices().push_back(text);
    showToast(text);
}

std::string nextStartupNotice()
{
    return notices().empty() ? std::string() : notices().front();
}

void startupNoticeSeen(std::string_view text)
{
    // Text that is not pending, such as an ordinary toast's, removes nothing.
    std::erase(notices(), text);
}

std::vector<std::string> takeStartupNotices()
{
    return std::exchange(notices(), {});
}

} // namespace zorvak
