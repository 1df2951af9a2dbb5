/*
 * Applies a win to the given PlayerData in two separate steps. payStageWin adds the fixed amounts
 * and experience, rebuilds the free skills after a level-up, and then walks the first-clear table,
 * where badges keep an unlock from repeating. grantStageDrops rolls the stage's table and books
 * each hit as currency, inventory item or gear. TagBadges lets the drop table use the same
 * TagManager through the DropBadges interface.
 */
#include "game/campaign/stage_result.h"

#include "game/campaign/wait_to_do_man.h"
#include "game/core/records/player_data.h"
#include "game/core/services/tag_manager.h"
#include "game/data/gear_catalogue.h"
#include "game/data/item_catalogue.h"
#include "game/data/pick_pools.h"
#include "game/data/player_level.h"
#include "game/data/stage_drops.h"
#include "game/units/common/common.h"

#include <algorithm>

namespace zorvak {

namespace {

constexpr std::string_view kDiamond = "钻石";
constexpr std::string_view kGold = "金币";

// With a null manager each badge reads as unseen and marking does nothing, so first-clear
// conditions hold every time.
class TagBadges final : public DropBadges {
public:
    explicit TagBadges(TagManager* tags) : tags_(tags) {}
    bool isUnseen(std::string_view badgeId) const override
    {
        return !tags_ || tags_->IsShowTag(TagType::StageNew, badgeId);
    }
    void markSeen(std::string_view badgeId) override
    {
        if (tags_)
            tags_->MarkAsViewed(TagType::StageNew, badgeId);
    }

private:
    TagManager* tags_;
};

// Display only: the shard item is copied and given the hero's code as id, and no record is
// touched.
BossDropItem heroRow(std::string_view hero)
{
    auto item = std::make_shared<Item>();
    if (auto shard = findItem("英雄碎片"))
        *item = *shard;
    item->id = std::string{hero};
    item->isHero碎片 = true;
    return {.item = std::move(item), .dropCount = kUnlockedHeroShowCount, .dropPer = 100};
}

// Uses the progress stored in the record, so a stage just won counts only if its progress was
// written before. The lookup answers a hero's level, which may be 0, and nullopt only for a code
// without a data record.
void rebuildFreeSkills(const PlayerData& record)
{
    initRogueSkill(record.playerCampStageData.普通关卡通关进度, [&record](std::string_view code) -> std::optional<int> {
        for (const HeroData& hero : record.heroDataList)
            if (hero.HeroCode == code)
                return hero.Lv;
        return std::nullopt;
    });
}

// A badge already seen ends the call before anything is granted. An empty hero makes the row a
// skill unlock, which only queues a notice and adds no display row.
void unlock(PlayerData& record, TagManager* tags, const FirstClearUnlock& row, std::vector<BossDropItem>& shown)
{
    const TagType type = row.hero.empty() ? TagType::HeroNew : TagType::StageNew;
    if (tags && !tags->IsShowTag(type, row.tag))
        return;
    if (tags)
        tags->MarkAsViewed(type, row.tag);
    if (row.hero.empty()) {
        WaitToDoMan::unlock肉鸽SkillList.emplace_back(row.skill);
        return;
    }
    // Only the name is added here; heroDataList gets no entry. The search keeps a hero who is
    // already owned from being listed twice.
    if (std::find(record.HeroNames.begin(), record.HeroNames.end(), row.hero) == record.HeroNames.end())
        record.HeroNames.emplace_back(row.hero);
    shown.push_back(heroRow(row.hero));
}

} // namespace

const std::vector<FirstClearUnlock>& firstClearUnlocks()
{
    static const std::vector<FirstClearUnlock> rows{
        {.stageNo = 1, .tag = "PassStage1", .hero = "Hero_004"},
        {.stageNo = 2, .tag = "PassStage2", .hero = "Hero_008"},
        {.stageNo = 4, .tag = "PassStage4", .skill = "足球踢"},
        {.stageNo = 5, .tag = "PassStage5", .skill = "斯文锤子"},
        {.stageNo = 7, .tag = "PassStage7", .skill = "狙击箭"},
        {.stageNo = 8, .tag = "PassStage8", .skill = "热烈"},
    };
    return rows;
}

bool payStageWin(PlayerData& record, TagManager* tags, int stageNo, int gold, int energy,
                 std::vector<BossDropItem>& shown)
{
    record.gold += gold;
    record.energy += energy;
    // The level and experience are lifted into a PlayerLevel for the calculation and must both be
    // copied back, or the gain is lost.
    PlayerLevel level{.PlayerLv = record.PlayerLv, .PlayerExp = record.PlayerExp};
    const bool levelledUp = addStageExperience(level, stageNo) > 0;
    record.PlayerLv = level.PlayerLv;
    record.PlayerExp = level.PlayerExp;
    if (levelledUp)
        rebuildFreeSkills(record);
    for (const FirstClearUnlock& row : firstClearUnlocks())
        if (row.stageNo == stageNo)
            unlock(record, tags, row, shown);
    return levelledUp;
}

std::vector<BossDropItem> grantStageDrops(PlayerData& record, TagManager* tags, int stageNo)
{
    TagBadges badges{tags};
    std::vector<BossDropItem> granted;
    // Each entry is taken by value, so it can be altered and moved into the result without
    // touching the list being walked.
    for (BossDropItem drop : winStageDrops(stageNo, badges)) {
        // Empty entries are dropped before any roll. One that passes must hold an item or gear,
        // since drop.gear is dereferenced below whenever there is no item.
        if (drop.isEmpty() || !Common::百分比概率(drop.dropPer))
            continue;
        if (drop.item) {
            if (drop.item->id == kDiamond)
                record.diamond += drop.dropCount;
            else if (drop.item->id == kGold)
                record.gold += drop.dropCount;
            else
                record.itemInventory.AddItem(drop.item->id, drop.dropCount);
        } else if (auto piece = createGear(drop.gear->id)) {
            // The row is pointed at a copy of the created piece, so the result shows what entered
            // the inventory, not the table's entry.
            drop.gear = std::make_shared<const Gear>(*piece);
            record.gearInventory.AddItem(*piece);
        }
        granted.push_back(std::move(drop));
    }
    return granted;
}

} // namespace zorvak
