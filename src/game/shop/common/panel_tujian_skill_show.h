#pragma once

// The skill-detail panel: a card's name, icon and the texts of its three levels, opened from a card's info panel or
// from a recipe row. The shops and the collection screen fill it from a catalogue template.

#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"

#include <functional>

namespace zorvak {

class Image;
class Label;

class Panel_TuJianSkillShow final : public MonoBase {
public:
    Ref<Label> text_name;
    Ref<Image> image_icon;
    Ref<Label> text_lv1;
    Ref<Label> text_lv2;
    Ref<Label> text_lv3;
    Ref<Label> text_keyword;

    /// What else a close shows again, such as the tab bar the collection hid under the detail.
    std::function<void()> onClosed;

    void Setup(const SkillCardModel& model);
    void Btn_ClickClose();

    std::string_view typeName() const override { return "Panel_TuJianSkillShow"; }
};

} // namespace zorvak
