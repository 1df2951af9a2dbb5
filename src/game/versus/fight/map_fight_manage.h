#pragma once

// The behaviour on every versus map template: it names the map's two deployment obstacles. `布局障碍物_左` is shown
// while the player deploys from the left half, so it covers the right half, and the other the reverse; they block
// dragging only, not the walking grid. The ladder, tower and replay fights take the obstacles and switch this
// behaviour off; the tournament's map fight lives on it.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace zorvak {

class GameObject;

class MapFightManage : public Behaviour {
public:
    Ref<GameObject> 布局障碍物_左;
    Ref<GameObject> 布局障碍物_右;

    std::string_view typeName() const override { return "MapFightManage"; }
};

} // namespace zorvak
