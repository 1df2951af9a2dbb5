#pragma once

// The player-level overlay of the hub: the list of what each player level adds to campaign runs, the levels passed
// marked green, and an info panel for a tapped unlock. It only shows the table; nothing here changes the record.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/data/pick_pools.h"
#include "game/menu/levels/unlock_cell_refs.h"

#include <array>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Label;

/// One row of the list: the level, a green ground once passed, and up to three unlock cells.
class PrefLvReward final : public MonoBase {
public:
    static constexpr std::size_t kCells = 3;

    Ref<GameObject> image_bg_green;
    std::array<UnlockCellRefs, kCells> cells;
    Ref<Label> Text_LV;
    LVUPInfo info;
    std::vector<LVUnlockItem> items;

    void Setup(const LVUPInfo& shown, bool isShowBG);
    void BtnClick(int index);

    std::string_view typeName() const override { return "PrefLvReward"; }
};

/// The info of one unlock: its cell, a title and a short text.
class PanelLVRewardInfo final : public MonoBase {
public:
    UnlockCellRefs item1;
    Ref<Label> text_title;
    Ref<Label> text_memo;

    void Setup(const LVUnlockItem& item, bool isShowBG);
    void Btn_Close();

    std::string_view typeName() const override { return "PanelLVRewardInfo"; }
};

class UIPlayerLvMan final : public MonoBase {
public:
    static UIPlayerLvMan* Instance() { return instance_.get(); }

    Ref<GameObject> itemList;
    std::string perf_item;
    Ref<PanelLVRewardInfo> panel_天赋介绍;
    /// The player's level, shown over the list.
    Ref<Label> text_playerLv;

    void ShowList();
    void Pub_ShowInfo(const LVUnlockItem& item);
    void Btn_Close();

    std::string_view typeName() const override { return "UIPlayerLvMan"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline zorvak::Ref<UIPlayerLvMan> instance_;
};

} // namespace zorvak
