#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace zorvak {

/// The flag that a scene object or behaviour shares with every handle to it: it turns false when the thing is gone.
struct LifeToken {
    bool alive = true;
};

/// Something that handles can follow: it owns a life token and clears it when it is destroyed.
class Lifetimed {
public:
    Lifetimed() = default;
    Lifetimed(const Lifetimed&) = delete;
    Lifetimed& operator=(const Lifetimed&) = delete;
    virtual ~Lifetimed() { life_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool isAlive() const { return life_->alive; }

protected:
    void endLife() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

/// Thrown on following a handle whose target has been destroyed, or that never had one.
class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::string& type) : std::logic_error("followed an empty reference to " + type) {}
};

/// A handle to a scene object or behaviour that tests false once its target is destroyed, the way the game's rules
/// expect a destroyed unit, effect or widget to read as "none". Two handles are equal when they name the same target,
/// alive or not; an empty handle equals nullptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

    explicit operator bool() const { return life_ && life_->alive; }

    /// The target, or nullptr when it is gone.
    T* get() const { return *this ? target_ : nullptr; }

    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }

    /// The same target seen as a subclass, or an empty handle when it is not one.
    template <class U>
    Ref<U> as() const
    {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void reset()
    {
        target_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.life_ == b.life_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

    /// Identity for hashing: stable while any handle to the target exists.
    const void* identity() const { return life_.get(); }

private:
    template <class>
    friend class Ref;

    T& checked() const
    {
        if (!*this)
            throw EmptyRefError(typeid(T).name());
        return *target_;
    }

    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

} // namespace zorvak

template <class T>
struct std::hash<zorvak::Ref<T>> {
    std::size_t operator()(const zorvak::Ref<T>& ref) const noexcept
    {
        return std::hash<const void*>()(ref.identity());
    }
};
