#pragma once

// The hero detail over the collection: the hero at the level of its record, with its figure, the stats a unit of it
// has at that level, its skills with their locks, the level-up list whose skill and talent links open their tips,
// and the two costs of the next level in upgrade scrolls and hero shards. Its button buys the level.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/data/hero_growth.h"
#include "game/menu/heroes/hero_level_up.h"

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

/// A row of the level-up list; a tap on one of its links opens what the link names.
class Item_LvupDesc : public Behaviour, public ClickHandler {
public:
    Ref<Label> text_lv;
    Ref<Label> text_info;
    Ref<Image> image_bg;
    Ref<GameObject> image_lock;

    void Setup(const LevelDescription& lvDesc, const HeroData& hd);
    void onPointerClick(const PointerEvent& event) override;

    std::string_view typeName() const override { return "Item_LvupDesc"; }
};

class Panel_TuJianHeroShow : public Behaviour {
public:
    static constexpr std::string_view kLevelRowTemplate = "Prefabs/UI/TuJian/perf_itemLvupInfo";

    static Panel_TuJianHeroShow* instance() { return instance_.get(); }

    Ref<Label> text_英雄昵称;
    Ref<Label> text_英雄Lv;
    Ref<GameObject> skelUIparent;
    Ref<Image> image_heroIcon;
    Ref<Image> image_skill1;
    Ref<Image> image_skill2;
    Ref<GameObject> image_skill2_lock;
    Ref<Image> image_skill3;
    Ref<GameObject> image_skill3_lock;
    Ref<Image> image_职业Icon;
    Ref<Label> text_职业;
    Ref<Label> text_攻击力;
    Ref<Label> text_攻击CD;
    Ref<Label> text_生命;
    Ref<Label> text_移动速度;
    Ref<Label> text_物理抗性;
    Ref<Label> text_魔法抗性;
    Ref<Label> text_LvUpInfo;
    Ref<Image> image_LvupItem1;
    Ref<GameObject> item2_UI父节点;
    Ref<Label> text_消耗经验text;
    Ref<Label> text_碎片text;
    Ref<GameObject> itemList_LvupInfo;
    std::string perf_itemLvupInfo{kLevelRowTemplate};
    Ref<GameObject> panel_HeroInfo;
    Ref<GameObject> panel_SkillInfo;
    Ref<Pref_SkillTip> skillTip;
    /// The item tip: its holder, name, icon and text.
    Ref<GameObject> panel_ItemInfo;
    Ref<Label> itemInfo_name;
    Ref<Image> itemInfo_icon;
    Ref<Label> itemInfo_text;

    std::shared_ptr<HeroModel> heroModel;
    HeroData* hd = nullptr;
    HeroLevelCost cost;
    std::string cur职业书ItemID{kUpgradeScroll};

    void Setup(std::shared_ptr<HeroModel> model, HeroData& record);
    void Btn_ClickLvUp();
    void Btn_ShowSkillInfo(int skillIndex);
    void Btn_Close_PanelLvUp();
    void Btn_ClickClose();
    void Btn_LvUpItemClick(int index);
    /// The scene's level-info button is kept for its layout; the level list is always in view.
    void Btn_ShowLvUpInfo() {}
    void Pub_ShowLvupKeyword(std::string_view keyword);

    std::string_view typeName() const override { return "Panel_TuJianHeroShow"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void showLevelList();
    void showSkills();
    void showFigure(GameObject* holder);
    void Set职业经验书();
    /// Shows an item of the catalogue in the item tip; an id the catalogue lacks shows nothing.
    void showItem(std::string_view itemId);

    static inline Ref<Panel_TuJianHeroShow> instance_;
};

} // namespace zorvak
