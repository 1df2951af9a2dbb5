#pragma once

// A marker of an older campaign map: a stage, or a chest when its object's name holds "宝箱". A press and release on
// its collider opens a chest that can be opened, and shows every other marker (a chest not yet open among them) in
// the stage panel. The map marks which markers can be fought (`isFighting`), or the scene presets it.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <string_view>

namespace zorvak {

class ZhanYiClickHandler : public Behaviour, public PressHandler {
public:
    static constexpr std::string_view kChestMark = "宝箱";

    std::string_view typeName() const override { return "ZhanYiClickHandler"; }

    /// The marker's id.
    std::string curStageName;
    /// The ids a chest opens, joined by "|".
    std::string nextStageName;
    std::string nickname;
    std::string stageInfo;
    /// A chest's drop list.
    std::string stageDataStr;
    bool isPass = false;
    bool isFighting = false;
    bool isMouseDown = false;

    bool isChest() const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
};

} // namespace zorvak
