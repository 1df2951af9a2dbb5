#pragma once

// The dismantling panel of the gear tab: unworn equipment becomes gold and refining stones. The player picks pieces
// one by one, or lets two filters (tier and rarity, each "this and below") pick them, sees the yield, and confirms.
// Worn pieces and totems are never offered.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/data/gear.h"
#include "game/data/item.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class Button;
class GameObject;
class Image;
class Label;

/// What dismantling a set of pieces pays.
struct DismantleYield {
    int gold = 0;
    int 洗练石 = 0;
};
DismantleYield dismantleYield(const std::vector<const Gear*>& pieces);

/// Whether the filters pick a piece: tier `tier` and below, rarity `rarity` and below; a tier of 0 filters by
/// rarity alone, so with both at 0 only pieces of `Common` rarity are picked.
bool filterPicks(const Gear& gear, int tier, int rarity);

/// The filter captions: "{0}0级及以下" or "无"; the rarity captions by index, empty for an index without one.
std::string tierFilterCaption(int tier);
std::string_view rarityFilterCaption(int rarity);

/// A cell that can be picked: a piece with its tier and a tick.
class PrefSelectItem : public Behaviour {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Item/PrefSelectItem";

    Ref<Image> image_bg;
    Ref<Image> image_icon;
    Ref<GameObject> image_yes;
    Ref<Label> text_name;
    Ref<Label> text_count;
    Ref<Label> gear_itemlv;
    std::shared_ptr<const Item> item;
    std::string gearUuid;
    bool isFightEnd = false;
    bool isSelect = false;

    void SetupGear(const Gear& gear, bool select);
    void Setup(std::shared_ptr<const Item> shown, int count, bool fightEnd);
    void itemRarityBG(const Item& model, const Ref<Image>& image);
    void Btn_Select();

    std::string_view typeName() const override { return "PrefSelectItem"; }
};

/// One entry of a filter's drop-down list, which shows its caption.
class PrefTabSelectItem final : public Behaviour {
public:
    Ref<Label> text_str;

    void Setup(const std::string& text);

    std::string_view typeName() const override { return "PrefTabSelectItem"; }
};

class Panel_分解Info : public Behaviour {
public:
    static Panel_分解Info* instance() { return instance_.get(); }

    Ref<GameObject> ItemList;
    std::string pref_selectItem{PrefSelectItem::kTemplate};
    Ref<GameObject> result_ItemList;
    Ref<Label> Text_金币Count;
    Ref<Label> Text_碎片Count;
    Ref<Label> SelectTab1_Text;
    Ref<Label> SelectTab2_Text;
    /// Says so when there is nothing to dismantle.
    Ref<GameObject> emptyNote;
    /// The dismantle button, greyed while nothing is chosen.
    Ref<Button> btn_Break;
    int curSelecttierNo = 0;
    int curRarityIndex = 0;
    /// The chosen pieces, by uuid, in the order they were chosen.
    std::vector<std::string> selects;
    int goldCount = 0;
    int 洗练石Count = 0;

    void Pub_ShowGearList();
    void RefrGearList();
    void showResult();
    void Pub_SelectItem(const Gear& gear, bool isAdd);
    void Btn_Break();
    void Btn_SelectTab1(int index);
    void Btn_SelectTab2(int index);
    void Btn_Close();

    std::string_view typeName() const override { return "Panel_分解Info"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    /// Lists the unworn equipment, picking what `pick` says.
    void listPieces(bool applyFilters);
    std::vector<const Gear*> chosenPieces() const;

    static inline Ref<Panel_分解Info> instance_;
};

} // namespace zorvak
