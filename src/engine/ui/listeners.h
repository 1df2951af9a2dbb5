#pragma once

#include "engine/scene/fault.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zorvak {

/// The functions a widget calls when something happens to it: a button's click, a slider's new value. They run in
/// the order they were added; one that throws is a fault, and the others still run.
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    int size() const { return static_cast<int>(listeners_.size()); }

    /// `where` names the widget and the event in the fault's message. Listeners added during the call first hear the
    /// next one.
    void invoke(std::string_view where, const Args&... arguments) const
    {
        const std::vector<Listener> calling = listeners_;
        for (const Listener& listener : calling)
            guarded(where, [&] { listener(arguments...); });
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace zorvak
