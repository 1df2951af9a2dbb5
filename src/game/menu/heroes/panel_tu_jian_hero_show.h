#pragma once

// The hero detail over the collection: the hero at the level of its record, with its figure, the stats a unit of it
// has at that level, its skills with their locks, the level-up list whose skill and talent links open their tips,
// and the two costs of the next level in upgrade scrolls and hero shards. Its button buys the level.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/data/hero_growth.h"
#include "game/menu/heroes/hero_detail_sheet.h"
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

class Panel_TuJianHeroShow : public HeroDetailSheet {
public:
    static Panel_TuJianHeroShow* instance() { return instance_.get(); }

    Ref<GameObject> skelUIparent;
    Ref<Image> image_职业Icon;
    Ref<Label> text_职业;
    Ref<Image> image_LvupItem1;
    Ref<GameObject> item2_UI父节点;
    Ref<Label> text_碎片text;
    /// The item tip: its holder, name, icon and text.
    Ref<GameObject> panel_ItemInfo;
    Ref<Label> itemInfo_name;
    Ref<Image> itemInfo_icon;
    Ref<Label> itemInfo_text;

    HeroLevelCost cost;
    std::string cur职业书ItemID{kUpgradeScroll};

    void Setup(std::shared_ptr<HeroModel> model, HeroData& record);
    void Btn_ClickLvUp();
    void Btn_Close_PanelLvUp() override;
    void Btn_LvUpItemClick(int index);
    void Pub_ShowLvupKeyword(std::string_view keyword);

    std::string_view typeName() const override { return "Panel_TuJianHeroShow"; }

protected:
    void onCreate() override;
    void onDestroy() override;
    bool secondSkillLocked() const override;

private:
    void showFigure(GameObject* holder);
    void Set职业经验书();
    /// Shows an item of the catalogue in the item tip; an id the catalogue lacks shows nothing.
    void showItem(std::string_view itemId);

    static inline Ref<Panel_TuJianHeroShow> instance_;
};

} // namespace zorvak
