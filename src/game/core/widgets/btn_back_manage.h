#pragma once

// A back button with a confirmation panel: the button asks, "OK" leaves the current scene for the configured one and
// "cancel" stays. Leaving from a paused or sped-up fight runs the next scene at normal speed.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <string>

namespace zorvak {

class BtnBackManage final : public MonoBase {
public:
    // Set by the scene.
    Ref<GameObject> panel_backInfo;
    std::string backSenceName;

    void Btn_BackClick();
    void Btn_Panel_BackOK();
    void Btn_Panel_Cancel();

    std::string_view typeName() const override { return "BtnBackManage"; }

protected:
    void onCreate() override;
};

} // namespace zorvak
