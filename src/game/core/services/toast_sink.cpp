/*
 * Keeps one toast binding for the whole process; each bind replaces the last, and a message falls
 * back to the console when the binding is empty or its owner gone.
 */
#include "game/core/services/toast_sink.h"

#include "game/core/log/mono_base.h"

#include <string>

namespace zorvak {

namespace {
BoundCallback<std::string_view>& boundToast()
{
    static BoundCallback<std::string_view> toast;
    return toast;
}
} // namespace

void bindToast(Behaviour& owner, std::function<void(std::string_view)> show)
{
    boundToast() = {Ref<Behaviour>(owner), std::move(show)};
}

bool showToast(std::string_view text)
{
    if (boundToast()(text))
        return true;
    writeConsoleLine(text);
    return false;
}

} // namespace zorvak
