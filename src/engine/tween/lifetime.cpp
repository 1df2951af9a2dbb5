/*
 * Answers whether a tween's target still exists; an unbound token stays alive, and a check
 * function takes precedence over the weak owner.
 */
#include "engine/tween/lifetime.h"

namespace zorvak::tween {

LifetimeToken LifetimeToken::watching(std::function<bool()> check)
{
    LifetimeToken token;
    token.check_ = std::move(check);
    token.bound_ = true;
    return token;
}

bool LifetimeToken::alive() const
{
    if (!bound_)
        return true;
    if (check_)
        return check_();
    return !owner_.expired();
}

} // namespace zorvak::tween
