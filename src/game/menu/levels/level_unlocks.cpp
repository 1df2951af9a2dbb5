/*
 * Turns unlock table entries into the data of their cells and works out which level rows are
 * green. The unlock's kind picks the frame and the catalogue, cards for both skill kinds and items
 * for upgrades, and a failed lookup falls back to the unlock's own id.
 */
#include "game/menu/levels/level_unlocks.h"

#include "game/core/catalogue/card_catalogue.h"
#include "game/data/item_catalogue.h"

namespace zorvak {

namespace {

constexpr const char* kSkillFrame = "0UI/Fight/#通用弹窗/item@1";
constexpr const char* kUpgradeFrame = "0UI/Fight/#通用弹窗/item@3";
constexpr const char* kSuperFrame = "0UI/Fight/#通用弹窗/item@5";

LevelUnlockCell cardCell(const LVUnlockItem& unlock, const char* frame, const char* title)
{
    // A card that is not found leaves the icon path empty and puts the id in both name and memo.
    const auto card = findCardModel(unlock.Name);
    return {.iconPath = card ? card->IconPath : std::string(),
            .framePath = frame,
            .name = card ? card->CardNickName : unlock.Name,
            .title = title,
            .memo = card ? card->CardName : unlock.Name};
}

LevelUnlockCell upgradeCell(const LVUnlockItem& unlock)
{
    const auto item = findItem(unlock.Name);
    if (!item)
        return {.framePath = kUpgradeFrame, .name = unlock.Name, .title = "进阶 - " + unlock.Name};
    return {.iconPath = item->iconPath,
            .framePath = kUpgradeFrame,
            .name = item->name,
            .title = "进阶 - " + item->name,
            .memo = item->info};
}

} // namespace

std::optional<LevelUnlockCell> levelUnlockCell(const LVUnlockItem& unlock)
{
    if (unlock.Type == level_unlock_type::kSkill)
        return cardCell(unlock, kSkillFrame, "自由技能");
    if (unlock.Type == level_unlock_type::kSuperSkill)
        return cardCell(unlock, kSuperFrame, "自由超绝技能");
    if (unlock.Type == level_unlock_type::kUpgrade)
        return upgradeCell(unlock);
    return std::nullopt;
}

// Needs the table in rising order of level, as the loop stops at the first row above the player.
// With rows 2, 3, 4, 5 and level 3, rows 2 and 3 are set, then row 4 clears row 3 and ends the
// loop, leaving row 2 green. At level 5 no row stops the loop, so all four stay green.
std::vector<bool> passedRowFlags(const std::vector<LVUPInfo>& table, int playerLv)
{
    std::vector<bool> flags(table.size(), false);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].lv <= playerLv) {
            flags[i] = true;
            continue;
        }
        if (i > 0)
            flags[i - 1] = false;
        break;
    }
    return flags;
}

} // namespace zorvak
