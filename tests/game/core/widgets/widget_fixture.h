#pragma once

#include "game/core/core_fixture.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace zorvak {

/// The core fixture with a way to step whole seconds of game time.
class WidgetTest : public CoreTest {
protected:
    static void seconds(float span)
    {
        const int frames = static_cast<int>(span / GameTime::kStep + 0.5f);
        for (int i = 0; i < frames; ++i)
            world().step();
    }

    /// An object made the way a scene makes it: `fill` sets it up before any creation runs.
    template <class Fill>
    static GameObject& made(std::string name, Fill fill)
    {
        GameObject* object = nullptr;
        world().buildThenCreate([&] {
            object = &world().createObject(std::move(name));
            fill(*object);
        });
        return *object;
    }
};

} // namespace zorvak
