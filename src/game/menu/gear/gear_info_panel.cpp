/*
 * Fills the two gear information panels and passes their button on to the gear tab. Setup draws
 * the piece and keeps its uuid; Btn_PutOn finds the piece again in the inventory by that uuid, so
 * it needs a Setup before it. The compare panel can only equip, while the plain one equips or
 * strengthens.
 */
#include "game/menu/gear/gear_info_panel.h"

#include "engine/scene/game_object.h"
#include "game/core/state/game_man.h"
#include "game/data/gear_catalogue.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/item_info_panel.h"
#include "game/menu/gear/widget_writes.h"

namespace zorvak {

using namespace gear_ui;

namespace {

// These two are both the button's captions and the values Btn_PutOn compares to choose its action.
constexpr std::string_view kEquip = "装备";
constexpr std::string_view kStrengthen = "强化";

struct StatRow {
    std::string_view name;
    int Gear::*value;
    bool percent;
};

// The order here is the order of the rows on the panel. Fewer entries than kRows would still
// compile, but leave a null member pointer that fill would read through.
constexpr std::array<StatRow, GearInfoView::kRows> kStatRows = {{
    {.name = "团队生命", .value = &Gear::团队生命, .percent = false},
    {.name = "团队攻击", .value = &Gear::团队攻击, .percent = false},
    {.name = "团队物理抵抗", .value = &Gear::团队物理抵抗, .percent = true},
    {.name = "团队魔法抵抗", .value = &Gear::团队魔法抵抗, .percent = true},
}};

Gear* ownedPiece(const std::string& uuid)
{
    GameMan& game = GameMan::Instance();
    return game.playData ? game.playData->gearInventory.GetUUID(uuid) : nullptr;
}

} // namespace

std::string getTop品质条Path(const Gear& gear)
{
    return rarityBarPath(gear.itemRarity);
}

void GearInfoView::fill(const Gear& gear) const
{
    // Tier and icon come from the catalogue, with the piece's own values for an id it does not
    // hold; name, frame and stats are the piece's own. A tierNo of 2 reads "20级装备".
    const auto shape = gearCatalogue().find(gear.id);
    write(text_name, gear.nickName);
    write(text_副标题, std::to_string(shape ? shape->tierNo : gear.tierNo) + "0级装备");
    paint(image_icon_品质底, framePathOf(gear));
    paint(image_Top品质条, getTop品质条Path(gear));
    paintIcon(image_Icon, shape ? shape->iconPath : gear.iconPath);
    for (std::size_t row = 0; row < kRows; ++row) {
        const StatRow& stat = kStatRows[row];
        write(left[row], std::string(stat.name));
        write(right[row], "+" + std::to_string(gear.*stat.value) + (stat.percent ? "%" : ""));
    }
}

void Panel_GearInfo::onCreate()
{
    object().setActive(false);
}

void Panel_GearInfo::Setup(Gear& gear)
{
    object().setActive(true);
    uuid_ = gear.uuid;
    view.fill(gear);
    buttonText_ = std::string(gear.IsEquipped ? kStrengthen : kEquip);
    write(text_BtnText, buttonText_);
}

void Panel_GearInfo::Btn_PutOn()
{
    // Hiding comes before the checks, so the panel closes even when the piece can no longer be
    // found.
    object().setActive(false);
    GearListManage* gearTab = GearListManage::Instance();
    Gear* piece = ownedPiece(uuid_);
    if (!gearTab || !piece)
        return;
    // The caption set by Setup decides, so the button does what it said even if the worn flag has
    // changed since.
    if (buttonText_ == kEquip)
        gearTab->Pub_GearPutOn(*piece);
    else
        gearTab->Btn_Streng(piece);
}

void Panel_GearInfo::Btn_Close()
{
    object().setActive(false);
}

void Panel_GearInfo_Change::Setup(Gear& gear, const Gear& old_Gear)
{
    object().setActive(true);
    // The uuid is that of the new piece, the one to equip; the old piece is only drawn.
    uuid_ = gear.uuid;
    view.fill(gear);
    old.fill(old_Gear);
}

void Panel_GearInfo_Change::Btn_PutOn()
{
    object().setActive(false);
    GearListManage* gearTab = GearListManage::Instance();
    if (Gear* piece = ownedPiece(uuid_); piece && gearTab)
        gearTab->Pub_GearPutOn(*piece);
}

void Panel_GearInfo_Change::Btn_Close()
{
    object().setActive(false);
}

} // namespace zorvak
