#pragma once

#include <functional>
#include <memory>

namespace zorvak::tween {

/// Tells a tween whether its target still exists. A tween whose token has died is dropped silently at the next step:
/// no more values are written to the target and none of its callbacks run. The default token never dies.
class LifetimeToken {
public:
    LifetimeToken() = default;

    /// Alive as long as some shared owner of the object keeps it.
    explicit LifetimeToken(std::weak_ptr<const void> owner) : owner_(std::move(owner)), bound_(true) {}

    /// Alive as long as `check` says so; for handles that know by themselves whether their target exists.
    static LifetimeToken watching(std::function<bool()> check);

    /// Alive while a shared flag record (anything with a `bool alive`) says so, as scene objects keep one.
    template <class Flag>
    requires requires(const Flag& flag) { bool(flag.alive); }
    static LifetimeToken following(std::shared_ptr<Flag> flag)
    {
        return watching([flag = std::move(flag)] { return bool(flag->alive); });
    }

    bool alive() const;

private:
    std::weak_ptr<const void> owner_;
    std::function<bool()> check_;
    bool bound_ = false;
};

/// A lifetime to embed in a target that has no shared owner: tokens taken from it die when it is destroyed or ended.
/// A copy of the target is a new target, with a lifetime of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}
    /// Assigning copies nothing: the target keeps its own lifetime, whether it is assigned another or itself.
    Lifetime& operator=(const Lifetime& other)
    {
        if (this == &other)
            return *this;
        return *this;
    }

    LifetimeToken token() const { return LifetimeToken(std::weak_ptr<const void>(alive_)); }

    /// Kills the tweens tied to this lifetime as if the target were gone, and starts a fresh one.
    void renew() { alive_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace zorvak::tween
