/*
 * Prices and performs slot strengthening and draws the panel for it. Setup stores the pieces and
 * calls RefrGear, which keeps the chosen piece, its level and the two prices in members and
 * redraws the widgets. Btn_StrengGo spends those kept prices, so a RefrGear must have run first;
 * it then raises the slot's level, calls UpdatePlayer and runs RefrGear again for the next level.
 * Btn_Quit hides the panel and has the gear tab redraw.
 */
#include "game/menu/gear/streng_man.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/state/game_man.h"
#include "game/data/gear_catalogue.h"
#include "game/data/gear_strengthening.h"
#include "game/data/item_catalogue.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/widget_writes.h"

#include <fmt/format.h>

namespace zorvak {

using namespace gear_ui;

namespace {

// A price for levels up to and including upToLevel. Rows must stay in ascending order, because
// GetNeedCount takes the first that fits.
struct PriceBand {
    int upToLevel;
    StrengPrice price;
};

// clang-format off
constexpr std::array<PriceBand, 4> kPriceBands = {{
    {.upToLevel = 10, .price = {.gold = 50, .stones = 1}},
    {.upToLevel = 20, .price = {.gold = 100, .stones = 2}},
    {.upToLevel = 30, .price = {.gold = 200, .stones = 3}},
    {.upToLevel = 40, .price = {.gold = 400, .stones = 4}},
}};
// clang-format on
constexpr StrengPrice kTopPrice{.gold = 600, .stones = 8};

constexpr int kBandLevels = 5;
constexpr std::size_t kBandCount = 4;

struct BandTexts {
    std::string_view useType;
    std::array<std::string_view, kBandCount> texts;
};

// clang-format off
constexpr std::array<BandTexts, kGearSlotCount> kBandTexts = {{
    {.useType = "主手", .texts = {"射手攻击+5%", "射手攻击+10%", "射手攻击+15%", "射手攻击+20%"}},
    {.useType = "护甲", .texts = {"战士攻击+5%", "战士攻击+10%", "战士攻击+15%", "战士攻击+20%"}},
    {.useType = "副手", .texts = {"刺客攻击+5%", "刺客攻击+10%", "刺客攻击+15%", "刺客攻击+20%"}},
    {.useType = "护腿", .texts = {"法师技能伤害+5%", "法师技能伤害+10%", "法师技能伤害+15%", "法师技能伤害+20%"}},
    {.useType = "鞋", .texts = {"辅助控制时间+5%", "辅助控制时间+10%", "辅助控制时间+15%", "辅助控制时间+20%"}},
    {.useType = "戒指", .texts = {"物理,魔法抵抗+1%", "物理,魔法抵抗+3%", "物理,魔法抵抗+5%", "物理,魔法抵抗+7%"}},
}};
// clang-format on

/// Band 0 holds levels 0 to 5, band 1 levels 6 to 10, and so on.
std::size_t bandOf(int level)
{
    // The minus one keeps a multiple of five in the band it closes: level 10 gives 9 / 5 = 1,
    // level 11 gives 10 / 5 = 2. The test in front also catches level 0 and anything below it.
    return level <= kBandLevels ? 0 : static_cast<std::size_t>((level - 1) / kBandLevels);
}

bool hasPiece(const std::optional<Gear>& piece)
{
    // A piece with an empty use type counts as no piece, since the use type is what leads to its
    // slot and level.
    return piece && !piece->UseType.empty();
}

std::string iconOf(const Gear& gear)
{
    // The catalogue's icon wins; the piece's own path serves only an id that the catalogue does
    // not find.
    const auto shape = gearCatalogue().find(gear.id);
    return shape ? shape->iconPath : gear.iconPath;
}

} // namespace

StrengPrice GetNeedCount(int level)
{
    // Level 10 still costs 50 gold and 1 stone, level 11 costs 100 and 2, and from level 41 on the
    // top price applies.
    for (const PriceBand& band : kPriceBands)
        if (level <= band.upToLevel)
            return band.price;
    return kTopPrice;
}

StrengBands GetLvStageInfo(const Gear& gear, int curStrengLV)
{
    StrengBands bands;
    const auto row = std::ranges::find(kBandTexts, gear.UseType, &BandTexts::useType);
    if (row == kBandTexts.end())
        return bands;
    // Level 7 is band 1, so the second and third texts are returned. Levels 16 to 20 are band 3,
    // which has no next text, and from level 21 both stay empty.
    const std::size_t band = bandOf(curStrengLV);
    if (band < kBandCount)
        bands.curInfo = row->texts[band];
    if (band + 1 < kBandCount)
        bands.nextInfo = row->texts[band + 1];
    return bands;
}

void StrengMan::onCreate()
{
    instance_ = this;
}

void StrengMan::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void StrengMan::Setup(std::vector<std::optional<Gear>> pieces, const Gear* chosen)
{
    gears = std::move(pieces);
    // Pads a short list with empty slots, because RefrGear indexes every slot once a piece is
    // chosen.
    gears.resize(kGearSlotCount);
    // A chosen piece whose use type has no slot also falls back to slot 0.
    const auto slot = chosen ? gearSlotIndex(chosen->UseType) : std::optional<std::size_t>(0);
    RefrGear(static_cast<int>(slot.value_or(0)));
}

void StrengMan::RefrGear(int index)
{
    // Cleared before the early return below, so that Btn_StrengGo finds nothing to strengthen when
    // the slot is empty.
    selectGear.reset();
    lastIndex = index;
    const GameMan& game = GameMan::Instance();
    // The range is tested before the list is indexed; an index outside it is treated like an empty
    // slot.
    const bool chosen = index >= 0 && index < static_cast<int>(gears.size()) && hasPiece(gears[index]);
    // An empty slot shows the note rather than the last slot's numbers, which its button would not strengthen.
    show(chosenView, chosen);
    show(noneNote, !chosen);
    if (Button* go = btn_StrengGo.get())
        go->setInteractable(false);
    if (!chosen || !game.playData)
        return;
    const PlayerGear& levels = game.playData->playerGear;
    for (std::size_t i = 0; i < kGearSlotCount; ++i) {
        const StrengSlotCell& cell = gearItemList[i];
        const std::optional<Gear>& piece = gears[i];
        if (!hasPiece(piece)) {
            show(cell.Image_icon, false);
            continue;
        }
        show(cell.Image_icon, true);
        paintIcon(cell.Image_icon, iconOf(*piece));
        paint(cell.bg, framePathOf(*piece));
        show(cell.Image_top, static_cast<int>(i) == index);
        write(cell.Text_lv, "+" + std::to_string(strengLevelOf(levels, piece->UseType)));
    }
    selectGear = gears[index];
    const std::size_t slot = static_cast<std::size_t>(index);
    paintIcon(image_showIcon, iconOf(*selectGear));
    write(text_type, std::string(kGearSlots[slot].valueName));
    selectGearLV = strengLevelOf(levels, selectGear->UseType);
    write(text_curLv, std::to_string(selectGearLV));
    write(text_nextLv, std::to_string(selectGearLV + 1));
    const StrengBands bands = GetLvStageInfo(*selectGear, selectGearLV);
    write(cur_lvStageInfo, bands.curInfo);
    write(next_lvStageInfo, bands.nextInfo);
    // Integer division rounds down to a multiple of five: level 7 gives 5, so the labels read +5
    // and +10.
    const int bandStart = selectGearLV / kBandLevels * kBandLevels;
    write(cur_lvStage, "+" + std::to_string(bandStart));
    write(next_lvStage, "+" + std::to_string(bandStart + kBandLevels));
    const Strengthening value = equippedStrengthValue(selectGear->UseType, levels);
    write(text_curValue, strengthText(value.SumValue));
    write(text_nextValue, strengthText(value.SumValue + value.addVlue));
    const StrengPrice price = GetNeedCount(selectGearLV);
    need金币 = price.gold;
    need矿石 = price.stones;
    if (Button* go = btn_StrengGo.get())
        go->setInteractable(game.playData->gold >= need金币 &&
                            game.playData->itemInventory.GetItemCount("强化石") >= need矿石);
    NeedItemSetup(item_格子1, "金币", fmt::format("{}/{}", game.playData->gold, need金币));
    NeedItemSetup(item_格子2, "强化石",
                  fmt::format("{}/{}", game.playData->itemInventory.GetItemCount("强化石"), need矿石));
}

void StrengMan::NeedItemSetup(const StrengPriceCell& cell, const std::string& itemId, const std::string& caption)
{
    // An unknown id leaves the frame and icon as they were, but the caption is still written.
    const auto item = findItem(itemId);
    if (item) {
        paint(cell.bg, framePathOf(*item));
        paintIcon(cell.Image_icon, item->iconPath);
    }
    write(cell.Text_name, caption);
}

void StrengMan::Btn_StrengGo()
{
    GameMan& game = GameMan::Instance();
    if (!selectGear || !game.playData)
        return;
    isStreng = true;
    PlayerData& player = *game.playData;
    if (player.gold < need金币 || player.itemInventory.GetItemCount("强化石") < need矿石)
        return;
    // The slot is looked up before anything is paid, so a use type without one costs nothing.
    const auto slot = gearSlotIndex(selectGear->UseType);
    if (!slot)
        return;
    player.gold -= need金币;
    player.itemInventory.RemoveItem("强化石", need矿石);
    // The slot table holds a pointer to the level member, so this raises the level inside the
    // player record itself.
    ++(player.playerGear.*kGearSlots[*slot].strengLv);
    game.UpdatePlayer();
    // Refreshes the kept prices too: after a step from level 10 to 11 the next press costs 100
    // gold instead of 50.
    RefrGear(lastIndex);
}

void StrengMan::Btn_Quit()
{
    object().setActive(false);
    // Closing redraws the gear tab whatever happened here, so the slots' levels and the purse are current.
    if (GearListManage* gearTab = GearListManage::Instance()) {
        gearTab->RefrPlayerInfo();
        if (isStreng)
            gearTab->ShowGearList();
    }
}

} // namespace zorvak
