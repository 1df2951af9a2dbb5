#pragma once

// The squad detail over the collection: the squad at the level of its record, with its three portraits, the stats a
// unit of it has at that level, its skills with the lock of the second, its level-up list and the energy the next
// level costs. Its button buys the level with energy; squads have no level cap and a short purse says nothing.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

class GameObject;
class Image;
class Label;
class Pref_SkillTip;
struct HeroData;
struct HeroModel;

class Panel_TuJianGroupShow : public Behaviour {
public:
    static constexpr std::string_view kLevelRowTemplate = "Prefabs/UI/TuJian/perf_itemLvupInfo";

    Ref<Label> text_英雄昵称;
    Ref<Label> text_英雄Lv;
    Ref<Image> image_heroIcon;
    Ref<Image> image_heroIcon2;
    Ref<Image> image_heroIcon3;
    Ref<Image> image_skill1;
    Ref<Image> image_skill2;
    Ref<GameObject> image_skill2_lock;
    Ref<Image> image_skill3;
    Ref<GameObject> image_skill3_lock;
    Ref<Label> text_攻击力;
    Ref<Label> text_攻击CD;
    Ref<Label> text_生命;
    Ref<Label> text_移动速度;
    Ref<Label> text_物理抗性;
    Ref<Label> text_魔法抗性;
    Ref<Label> text_LvUpInfo;
    Ref<Label> text_消耗经验text;
    Ref<GameObject> itemList_LvupInfo;
    std::string perf_itemLvupInfo{kLevelRowTemplate};
    Ref<GameObject> panel_HeroInfo;
    Ref<GameObject> panel_SkillInfo;
    Ref<Pref_SkillTip> skillTip;

    std::shared_ptr<HeroModel> heroModel;
    HeroData* hd = nullptr;
    int energyCost = 0;

    void Setup(std::shared_ptr<HeroModel> model, HeroData& record);
    void Btn_ClickLvUp();
    void Btn_ShowSkillInfo(int skillIndex);
    void Btn_Close_PanelLvUp();
    void Btn_ClickClose();
    void Btn_ShowLvUpInfo();

    std::string_view typeName() const override { return "Panel_TuJianGroupShow"; }

private:
    void showLevelList();
    void showSkills();
};

} // namespace zorvak
