#pragma once

// The chest row of the camp home and its two panels: the three chests of the map the camp home shows, the tip of a
// locked chest with what it holds, and the result of an opened one. A map without chests hides the row. The test
// button opens the rich test chest, again and again, for a developer.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/data/chest_catalogue.h"
#include "game/menu/chests/chest_rules.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Label;
class Panel_ChestMan;
class PrefItem;
struct MapInfo;

class ChapterChests final : public MonoBase {
public:
    static constexpr std::size_t kCells = 3;

    static ChapterChests* instance() { return instance_.get(); }

    std::array<Ref<Panel_ChestMan>, kCells> 章节宝箱List;
    Ref<GameObject> panel_宝箱Info;
    Ref<GameObject> panel_宝箱Tip;
    /// The result panel's list and the item cell it is filled with.
    Ref<GameObject> dropItemList;
    std::string pref_dropItem;
    /// The tip's three cells.
    std::array<Ref<PrefItem>, kCells> tipItems;
    std::array<Ref<Label>, kCells> tipNames;
    /// Writes a result cell's name under it; the scene binds it.
    std::function<void(GameObject& cell, const std::string& name)> nameCell;
    /// Draws the camp home's purse again.
    std::function<void()> refreshHeader;

    void UpdateBox(const MapInfo& map);
    void Pub_ChestClick(const Chest& chest);
    void Pub_ChestTip(const Chest& chest);
    void Btm_TestAdd();

    std::string_view typeName() const override { return "ChapterChests"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void updateRow();
    void showRewards(const std::vector<ChestReward>& rewards);

    static inline Ref<ChapterChests> instance_;
    std::string shownMapId_;
    /// How many claims the record held when the row was last drawn.
    std::size_t claimsDrawn_ = 0;
};

} // namespace zorvak
