#pragma once

// The strengthening panel of the gear tab. Strengthening raises the level of a slot, not of a piece, for gold and
// strengthening stones; the level stays when the piece in the slot changes. The panel shows the six slots, the chosen
// slot's level and value now and after one more level, the band of five levels it is in with the next one, and the
// price of the next level as what the player holds against what it costs. A press the purse cannot pay changes
// nothing.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/data/gear.h"
#include "game/menu/gear/gear_slots.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class Button;
class GameObject;
class Image;
class Label;

/// The price of the level after `level`.
struct StrengPrice {
    int gold = 0;
    int stones = 0;
};
StrengPrice GetNeedCount(int level);

/// The band texts of a slot at a level: the current band's and the next one's; empty past the fourth band.
struct StrengBands {
    std::string curInfo;
    std::string nextInfo;
};
StrengBands GetLvStageInfo(const Gear& gear, int curStrengLV);

/// One slot cell of the panel.
struct StrengSlotCell {
    Ref<Image> bg;
    Ref<GameObject> Image_top;
    Ref<Image> Image_icon;
    Ref<Label> Text_lv;
};

/// One price cell: the item's frame and icon, and "held/needed".
struct StrengPriceCell {
    Ref<Image> bg;
    Ref<Image> Image_icon;
    Ref<Label> Text_name;
};

class StrengMan : public Behaviour {
public:
    static StrengMan* Instance() { return instance_.get(); }

    std::array<StrengSlotCell, kGearSlotCount> gearItemList;
    Ref<Image> image_showIcon;
    Ref<Label> text_curLv;
    Ref<Label> text_nextLv;
    StrengPriceCell item_格子1;
    StrengPriceCell item_格子2;
    Ref<Label> text_type;
    Ref<Label> text_curValue;
    Ref<Label> text_nextValue;
    Ref<Label> cur_lvStage;
    Ref<Label> next_lvStage;
    Ref<Label> cur_lvStageInfo;
    Ref<Label> next_lvStageInfo;
    /// What a chosen slot shows, and the note that stands in for it while the chosen slot is empty.
    Ref<GameObject> chosenView;
    Ref<GameObject> noneNote;
    /// The strengthen button, greyed while there is nothing to strengthen or the purse cannot pay.
    Ref<Button> btn_StrengGo;

    std::vector<std::optional<Gear>> gears;
    std::optional<Gear> selectGear;
    int lastIndex = 0;
    int need金币 = 0;
    int need矿石 = 0;
    int selectGearLV = 0;
    bool isStreng = false;

    /// Opens on the six slot pieces, choosing the slot of `chosen`, or slot 0 without one.
    void Setup(std::vector<std::optional<Gear>> pieces, const Gear* chosen);
    void RefrGear(int index);
    void Btn_GearClick(int index) { RefrGear(index); }
    void Btn_StrengGo();
    void Btn_Quit();
    void NeedItemSetup(const StrengPriceCell& cell, const std::string& itemId, const std::string& caption);

    std::string_view typeName() const override { return "StrengMan"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<StrengMan> instance_;
};

} // namespace zorvak
