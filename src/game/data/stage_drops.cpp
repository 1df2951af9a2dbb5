/*
 * Builds the drop list of a stage by one of two paths: a row of a fixed table for stages 1 to 18,
 * or a formula for later ones. Winning and previewing run through the same stageDrops and differ
 * only in the marking pointer, which is null for a preview, so both show the same list as long as
 * the badges are unchanged. A bonus goes in after the ordinary entries, and the badge test that
 * decides it is also the step that marks the badge.
 */
#include "game/data/stage_drops.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <vector>

namespace zorvak {

namespace {

struct DropEntry {
    std::string_view item;
    int count;
    int per;
};

/// How a stage's first-win bonus enters its list.
enum class Bonus { None, ReplacesLast, Added };

struct StageDropRow {
    int firstStage;
    int lastStage;
    std::vector<DropEntry> entries;
    Bonus bonus = Bonus::None;
    DropEntry bonusEntry = {};
};

constexpr std::string_view gold = "金币";
constexpr std::string_view diamonds = "钻石";
constexpr std::string_view scrolls = "升级卷轴";
constexpr std::string_view supportBook = "辅助升级书";
constexpr int certain = 100;
constexpr int fixedStageCount = 18;
constexpr DropEntry smallBonus = {scrolls, 10, certain};
constexpr DropEntry largeBonus = {scrolls, 20, certain};

// Entries as {item, count, percent}, in list order.
// clang-format off
const std::array<StageDropRow, 13> fixedRows = {{
    {.firstStage = 1, .lastStage = 1, .entries = {{scrolls, 1, certain}}, .bonus = Bonus::ReplacesLast, .bonusEntry = smallBonus},
    {.firstStage = 2, .lastStage = 2, .entries = {{supportBook, 1, certain}}, .bonus = Bonus::ReplacesLast, .bonusEntry = smallBonus},
    {.firstStage = 3, .lastStage = 3, .entries = {{scrolls, 1, certain}}},
    {.firstStage = 4, .lastStage = 5, .entries = {{gold, 30, certain}, {scrolls, 2, certain}}},
    {.firstStage = 6, .lastStage = 6, .entries = {{gold, 30, certain}, {scrolls, 2, certain}}, .bonus = Bonus::ReplacesLast, .bonusEntry = smallBonus},
    {.firstStage = 7, .lastStage = 8, .entries = {{gold, 50, certain}, {scrolls, 3, certain}}},
    {.firstStage = 9, .lastStage = 9, .entries = {{diamonds, 20, 20}, {gold, 50, certain}, {scrolls, 3, certain}}, .bonus = Bonus::ReplacesLast, .bonusEntry = smallBonus},
    {.firstStage = 10, .lastStage = 11, .entries = {{gold, 50, certain}, {scrolls, 4, certain}}},
    {.firstStage = 12, .lastStage = 12, .entries = {{diamonds, 25, 20}, {gold, 60, certain}, {scrolls, 4, certain}}, .bonus = Bonus::Added, .bonusEntry = smallBonus},
    {.firstStage = 13, .lastStage = 14, .entries = {{gold, 60, certain}, {scrolls, 5, certain}}},
    {.firstStage = 15, .lastStage = 15, .entries = {{diamonds, 50, 10}, {gold, 80, certain}, {scrolls, 5, certain}}, .bonus = Bonus::Added, .bonusEntry = largeBonus},
    {.firstStage = 16, .lastStage = 17, .entries = {{diamonds, 50, 10}, {gold, 100, certain}, {scrolls, 5, certain}}},
    {.firstStage = 18, .lastStage = 18, .entries = {{diamonds, 50, 12}, {gold, 100, certain}, {scrolls, 5, certain}, {scrolls, 2, 50}}, .bonus = Bonus::Added, .bonusEntry = largeBonus},
}};
// clang-format on

/// The rows of a later stage, from its map index k.
std::vector<DropEntry> formulaEntries(int stageNo)
{
    // Integer division gives three stages in a row the same k. Stages 19 to 21 have k = 6: 120
    // gold for certain, three separate chances of 100 gold at 20 percent, 5 scrolls for certain
    // and two chances of 2 more.
    int k = (stageNo - 1) / 3;
    DropEntry extraGold = {gold, 20 * k - 20, 20};
    DropEntry extraScrolls = {scrolls, 2, 50};
    return {
        {diamonds, 50, 12}, {gold, 20 * k, certain},   extraGold,    extraGold,
        extraGold,          {scrolls, k - 1, certain}, extraScrolls, extraScrolls,
    };
}

// The result points into the static table, so it stays valid and must not be freed. The rows cover
// 1 to 18 without gap or overlap; a new row must keep that, since the first match wins.
const StageDropRow* fixedRowOf(int stageNo)
{
    for (const auto& row : fixedRows) {
        if (stageNo >= row.firstStage && stageNo <= row.lastStage)
            return &row;
    }
    return nullptr;
}

BossDropItem dropOf(const DropEntry& entry)
{
    return BossDropItem::Create(entry.item, entry.count, entry.per);
}

/// Whether a stage's bonus is due; marks the badge when `badges` may be written.
bool takeBonus(int stageNo, const DropBadges& seen, DropBadges* marking)
{
    // The badge is tested before it is marked, so a win that pays the bonus turns the next call
    // for the same stage into a list without it.
    auto badge = dropBadgeId(stageNo);
    if (!seen.isUnseen(badge))
        return false;
    if (marking)
        marking->markSeen(badge);
    return true;
}

std::vector<BossDropItem> stageDrops(int stageNo, const DropBadges& seen, DropBadges* marking)
{
    std::vector<BossDropItem> drops;
    const StageDropRow* row = stageNo <= fixedStageCount ? fixedRowOf(stageNo) : nullptr;
    if (!row) {
        for (const auto& entry : formulaEntries(stageNo))
            drops.push_back(dropOf(entry));
        // The stage test stands first, so badges are neither read nor marked for stages that pay
        // nothing. Stage 21 gets a ninth entry of 20 scrolls while its badge is unseen; stage 20
        // keeps eight.
        if (stageNo % 3 == 0 && takeBonus(stageNo, seen, marking))
            drops.push_back(dropOf(largeBonus));
        return drops;
    }
    for (const auto& entry : row->entries)
        drops.push_back(dropOf(entry));
    // Rows without a bonus leave here before takeBonus could mark a badge for them.
    if (row->bonus == Bonus::None || !takeBonus(stageNo, seen, marking))
        return drops;
    // Replacing needs a row with at least one entry. Stage 9 turns its closing 3 scrolls into 10
    // and still has three entries, while stage 15 keeps its 5 scrolls and gains a fourth entry of
    // 20.
    if (row->bonus == Bonus::ReplacesLast)
        drops.back() = dropOf(row->bonusEntry);
    else
        drops.push_back(dropOf(row->bonusEntry));
    return drops;
}

} // namespace

std::string dropBadgeId(int stageNo)
{
    return fmt::format("DropStage{}", stageNo);
}

std::vector<BossDropItem> winStageDrops(int stageNo, DropBadges& badges)
{
    return stageDrops(stageNo, badges, &badges);
}

std::vector<BossDropItem> previewStageDrops(int stageNo, const DropBadges& badges)
{
    return stageDrops(stageNo, badges, nullptr);
}

} // namespace zorvak
