#pragma once

// A callback that a screen leaves with a service and that is dropped when the screen's behaviour is gone, so that
// the service never calls into a closed screen.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <functional>
#include <utility>

namespace zorvak {

template <class... Args>
struct BoundCallback {
    Ref<Behaviour> owner;
    std::function<void(Args...)> call;

    bool alive() const { return owner && call; }

    /// Calls it when its owner lives; answers whether it did.
    bool operator()(Args... arguments) const
    {
        if (!alive())
            return false;
        call(std::forward<Args>(arguments)...);
        return true;
    }
};

} // namespace zorvak
