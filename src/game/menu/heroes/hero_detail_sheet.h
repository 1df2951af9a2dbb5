#pragma once

// What the hero detail and the squad detail of the collection share: the name and level, the stats a unit has at
// the level of its record, the three skill icons with their locks and tips, and the level-up list. Each detail adds
// its own costs and its own way of buying the next level.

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
struct HeroPreviewStats;

class HeroDetailSheet : public Behaviour {
public:
    static constexpr std::string_view kLevelRowTemplate = "Prefabs/UI/TuJian/perf_itemLvupInfo";

    Ref<Label> text_英雄昵称;
    Ref<Label> text_英雄Lv;
    Ref<Image> image_heroIcon;
    Ref<Image> image_skill1;
    Ref<Image> image_skill2;
    Ref<GameObject> image_skill2_lock;
    Ref<Image> image_skill3;
    Ref<GameObject> image_skill3_lock;
    /// Says so when there is no skill to show, as for most squads.
    Ref<GameObject> text_noSkill;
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
    /// Says so when the level-up list is empty.
    Ref<GameObject> text_noLevel;
    Ref<GameObject> panel_HeroInfo;
    Ref<GameObject> panel_SkillInfo;
    Ref<Pref_SkillTip> skillTip;

    std::shared_ptr<HeroModel> heroModel;
    HeroData* hd = nullptr;

    void Btn_ShowSkillInfo(int skillIndex);
    virtual void Btn_Close_PanelLvUp();
    void Btn_ClickClose();
    /// The scene's level-info button is kept for its layout; the level list is always in view.
    void Btn_ShowLvUpInfo() {}

protected:
    /// Takes the model and record and writes everything the two details share; the stats of the shown level.
    HeroPreviewStats showSheet(std::shared_ptr<HeroModel> model, HeroData& record);
    /// Whether the second skill still waits for a level; asked once the cards of the level are loaded.
    virtual bool secondSkillLocked() const = 0;

private:
    void showLevelList();
    void showSkills();
};

} // namespace zorvak
