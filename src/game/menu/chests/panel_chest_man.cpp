#include "game/menu/chests/panel_chest_man.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/core/state/game_man.h"
#include "game/menu/chests/chapter_chests.h"
#include "game/menu/chests/chest_rules.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {

namespace {

constexpr const char* kChestPicture = "ui/icon/chest";
constexpr const char* kOpenChestPicture = "ui/icon/chest_open";
// Dimmed, but still readable on the dark wood of the row.
constexpr Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};

void setShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

} // namespace

void Panel_ChestMan::Setup(std::shared_ptr<const Chest> shown, const std::string& state)
{
    logInfo("Panel_ChestMan:  {}", state);
    chest = std::move(shown);
    type = state;
    const bool claimed = state == chest_state::kClaimed;
    if (!claimed && state != chest_state::kLocked && state != chest_state::kClaimable)
        return;
    if (img_chest) {
        img_chest->object().setActive(true);
        img_chest->picture = claimed ? kOpenChestPicture : kChestPicture;
        img_chest->color = claimed ? kClaimedTint : palette::kWhite;
    }
    setShown(rightObj, claimed);
    setShown(redObj, state == chest_state::kClaimable);
    setShown(lockObj, state == chest_state::kLocked);
}

void Panel_ChestMan::Btn_Click()
{
    logInfo("Btn_Click  {}", type);
    ChapterChests* row = ChapterChests::instance();
    if (!chest || !row)
        return;
    // The record decides, not the cell: the gear tab's test chest claims the first chest of map 1 behind the row.
    const GameMan* game = GameMan::Existing();
    const auto claimed = [&](const PlayerData& record) {
        return std::ranges::find(record.useChestsID, chest->Id) != record.useChestsID.end();
    };
    if (game && game->playData && claimed(*game->playData)) {
        Setup(chest, chest_state::kClaimed);
        return;
    }
    if (type == chest_state::kClaimable) {
        logInfo("Btn_Click  正常");
        // The row redraws the gear tab when there is one; without it there is nothing to redraw.
        row->Pub_ChestClick(*chest);
        Setup(chest, chest_state::kClaimed);
    } else if (type == chest_state::kLocked) {
        row->Pub_ChestTip(*chest);
    }
}

} // namespace zorvak
