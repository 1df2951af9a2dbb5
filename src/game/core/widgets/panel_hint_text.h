#pragma once

// The banner at the top of the screen ("挑战3场天梯即可开锦标赛"): a screen makes one from a hint template, gives it a
// text and a hold time, and the banner removes itself once that time has passed after it started. Several may show
// at once. The hold runs on game time.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <string>
#include <string_view>

namespace zorvak {

class Label;

class Panel_HintText final : public MonoBase {
public:
    /// The banner templates; their looks live with the widget recipes.
    static constexpr std::string_view kTopHint = "Prefabs/Other/panel_顶部提示";
    static constexpr std::string_view kMenuTopHint = "Prefabs/Other/panel_1Menu顶部提示";
    /// How long a banner stays when nobody set its hold time.
    static constexpr float kDefaultHoldTime = 3;

    /// Set on the template.
    Ref<Label> textComponent;
    /// Shown when the banner starts; callers may set it directly.
    std::string hintText;

    void SetHintText(std::string_view text) { hintText = std::string(text); }
    void SetHintText(std::string_view text, float holdTime);
    float holdTime() const { return holdTime_; }

    /// Makes a banner from the template at `path` and hands it the text; an empty handle (and a fault) when the
    /// template is missing or carries no banner.
    static Ref<Panel_HintText> Show(std::string_view path, std::string_view text, float holdTime = 0);

    std::string_view typeName() const override { return "Panel_HintText"; }

protected:
    void onStart() override;

private:
    float holdTime_ = 0;
};

} // namespace zorvak
