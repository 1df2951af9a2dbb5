#pragma once

// The gear tab of the hub: the six slots of worn equipment, the bags of gear, totems and materials, and the gear
// bonus that the worn gear gives every unit of the player's side. From here the player opens a piece's information
// or compare panel, the strengthening panel, the totem panel and the dismantling panel. The tab redraws itself each
// time it is opened, so that what a chest or another screen changed shows.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/menu/gear/gear_slots.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvak {

class GameObject;
struct Gear;
struct GloGearBuff;
struct Item;
class Panel_GearInfo;
class Panel_GearInfo_Change;
class Panel_ItemInfo;
class Panel_PlayerDiamond;
class Panel_图腾Info;
class Panel_分解Info;
class PutOnGearItem;
class StrengMan;

class GearListManage : public Behaviour {
public:
    static GearListManage* Instance() { return instance_.get(); }

    Ref<StrengMan> Panel_streng;
    Ref<GameObject> 装备itemList;
    Ref<GameObject> 魔石itemList;
    Ref<GameObject> 材料itemList;
    std::string perf_item;
    std::string perf_item魔石;
    std::string perf_item材料;
    Ref<Panel_GearInfo> panel_gearInfo;
    Ref<Panel_GearInfo_Change> panel_gearInfo_change;
    Ref<Panel_图腾Info> panel_魔石Info;
    Ref<Panel_ItemInfo> panel_材料Info;
    Ref<Panel_分解Info> panel_分解Info;
    /// The slots in slot order: 主手, 副手, 护甲 (身体), 护腿 (腿), 鞋, 戒指 (项链).
    std::array<Ref<PutOnGearItem>, kGearSlotCount> slots;
    Ref<Panel_PlayerDiamond> panel_玩家钻石金币;
    /// Per bag (equipment, totems, materials): the note that says the bag is empty.
    std::array<Ref<GameObject>, 3> emptyNotes;
    /// Writes a material's name under its cell: several materials share one icon.
    std::function<void(GameObject& cell, const std::string& name)> nameMaterial;
    /// Shows the gear bonus after each recomputation.
    std::function<void(const GloGearBuff&)> showGearBonus;
    /// The developer's test chest has been opened: the scene shows what it gave.
    std::function<void(const std::vector<std::string>& gearUuids,
                       const std::vector<std::pair<std::string, int>>& items)>
        showTestChest;

    void Pub_RefrAll();
    void RefrPlayerInfo();
    void ShowGearList();
    void ShowGemList();
    void ShowItemList();
    void RefrGearAttr();
    void Pub_GearClickItem(Gear* gear);
    void Pub_材料ClickItem(std::shared_ptr<const Item> item);
    void Pub_GearPutOn(Gear& gear);
    void Btn_Streng();
    void Btn_Streng(Gear* gear);
    /// Opens the dismantling panel.
    void Btn_分解();
    /// The developer's test chest: grants its drops, the only way to gear in this build.
    void Btm_TestAdd();

    std::string_view typeName() const override { return "GearListManage"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    PutOnGearItem* slotOf(const std::string& useType) const;
    std::array<Gear*, kGearSlotCount> slotPieces() const;
    /// Lists the pieces of a big type; answers how many got a cell.
    int listGear(const std::string& bigType, const Ref<GameObject>& container, const std::string& cellTemplate,
                 bool fillSlots);

    static inline Ref<GearListManage> instance_;
    bool created_ = false;
};

} // namespace zorvak
