#pragma once

// The skill detail: a card with its icon, its three level texts and its keywords, the kinds of effect coloured so
// that a player learns them at a glance. The collection and the card shops open it.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class Image;
class Label;
struct SkillCardModel;

/// The keywords, each followed by a blank, with 持续, 晕眩, 倍伤, 陷阱, 冲撞 and 水系 in their colours.
std::string KeyWordAutoColor(const std::vector<std::string>& kwList);

class Panel_TuJianSkillShow : public Behaviour {
public:
    static Panel_TuJianSkillShow* instance() { return instance_.get(); }

    Ref<Label> text_Skill昵称;
    Ref<Label> text_KeyWord;
    Ref<Image> img_skillIcon;
    Ref<Label> text_lv1;
    Ref<Label> text_lv2;
    Ref<Label> text_lv3;

    void Setup(const SkillCardModel& model);
    void Btn_ClickClose();

    std::string_view typeName() const override { return "Panel_TuJianSkillShow"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<Panel_TuJianSkillShow> instance_;
};

} // namespace zorvak
