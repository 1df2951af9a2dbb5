#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <string_view>

namespace zorvak {

class GameObject;
class Routine;
class Transform;

/// What gives a scene object its life: a unit's fighting, a button's answer, a panel's controller. The world calls,
/// in order: the constructor; the values its template or scene sets; `onCreate` and `onEnable`, at once when the
/// object is active (inside the call that made it) or at the object's first showing; `onStart` before its first
/// active frame, so after its maker has finished setting it up; then `onFrame` and `onLateFrame` every frame while it
/// is active and enabled; and `onDestroy` when it goes. A behaviour may also live with no object (a card prototype,
/// a passive skill): then it only ever gets its constructor.
class Behaviour : public Lifetimed {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool hasObject() const { return object_ != nullptr; }
    /// The object it sits on. Throws for a behaviour that has none.
    GameObject& object() const;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is shown, and not destroyed.
    bool isActiveAndEnabled() const;

    /// Runs a routine at once up to its first wait; it goes on in later frames and ends when this behaviour's object
    /// is hidden or destroyed.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    /// Calls `call` after `delay` seconds of game time. Calls stack, are never cancelled, and end with the object.
    void invoke(float delay, std::function<void()> call);

    /// Destroys this behaviour alone at the end of the frame.
    void destroy();

    /// The class name shown in logs and in the scene dump.
    virtual std::string_view typeName() const { return "Behaviour"; }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool callbacksEnabled_ = false;
    bool destroyPending_ = false;
    int slot_ = -1;
};

} // namespace zorvak
