/*
 * Shows one totem and edits the totem list of its slot in the player record. Setup remembers only
 * the totem's uuid; the buttons look the totem and its list up again through shownTotem and
 * shownList. Btn_PutOn appends to a list with room, or raises isNeedChange on a full one, and only
 * then does Btn_ChangePutOn accept a place. Both end in finish, which calls UpdatePlayer, redraws
 * the gear tab and hides the panel. A totem's IsEquipped flag and its uuid in a list must change
 * together.
 */
#include "game/menu/gear/totem_panel.h"

#include "engine/scene/game_object.h"
#include "game/core/state/game_man.h"
#include "game/data/gear_catalogue.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/widget_writes.h"

#include <fmt/format.h>

namespace zorvak {

using namespace gear_ui;

namespace {

constexpr std::string_view kEmptyPlaceIcon = "0UI/Fight/#102-4 铭文/bgRuneSlot@1";
constexpr std::string_view kEmptyPlaceText = "未铭刻";

// Ties a use type to a list member of PlayerGear. The member pointer names the field without an
// object, so one constant table serves whichever record is passed in.
struct TotemList {
    std::string_view useType;
    std::vector<std::string> PlayerGear::*list;
};

constexpr std::array<TotemList, 6> kTotemLists = {{
    {.useType = "主手", .list = &PlayerGear::Gear武器_宝石list},
    {.useType = "副手", .list = &PlayerGear::Gear副手_宝石list},
    {.useType = "项链", .list = &PlayerGear::Gear项链_宝石list},
    {.useType = "身体", .list = &PlayerGear::Gear身体_宝石list},
    {.useType = "腿", .list = &PlayerGear::Gear腿_宝石list},
    {.useType = "鞋", .list = &PlayerGear::Gear鞋_宝石list},
}};

// The attribute's field in Gear and the text its value is put into.
struct AttributeText {
    int Gear::*value;
    std::string_view format;
};

// The order in which a totem's attribute is looked for.
constexpr std::array<AttributeText, 14> kAttributeTexts = {{
    {.value = &Gear::团队生命, .format = "团队生命+{}"},
    {.value = &Gear::团队攻击, .format = "团队输出+{}"},
    {.value = &Gear::团队物理抵抗, .format = "团队物理抵抗+{}"},
    {.value = &Gear::团队魔法抵抗, .format = "团队魔法抵抗+{}"},
    {.value = &Gear::战士生命, .format = "战士职业生命+{}"},
    {.value = &Gear::刺客生命, .format = "刺客职业生命+{}"},
    {.value = &Gear::法师生命, .format = "法师职业生命+{}"},
    {.value = &Gear::辅助生命, .format = "辅助职业生命+{}"},
    {.value = &Gear::射手生命, .format = "射手职业生命+{}"},
    {.value = &Gear::战士攻击, .format = "战士职业攻击+{}"},
    {.value = &Gear::刺客攻击, .format = "刺客职业攻击+{}"},
    {.value = &Gear::法师攻击, .format = "法师职业攻击+{}"},
    {.value = &Gear::辅助攻击, .format = "辅助职业攻击+{}"},
    {.value = &Gear::射手攻击, .format = "射手职业攻击+{}"},
}};

PlayerData* record()
{
    return GameMan::Instance().playData.get();
}

} // namespace

std::vector<std::string>* totemListOf(PlayerGear& gear, std::string_view useType)
{
    const auto row = std::ranges::find(kTotemLists, useType, &TotemList::useType);
    return row == kTotemLists.end() ? nullptr : &(gear.*row->list);
}

std::string get属性(const Gear& gear)
{
    // Only the first attribute that is not zero is shown: with 团队生命 120 and 战士攻击 30 the text is
    // "团队生命+120". The format comes from a table rather than a literal, so fmt needs it wrapped in
    // runtime.
    for (const AttributeText& attribute : kAttributeTexts)
        if (const int value = gear.*attribute.value; value != 0)
            return fmt::format(fmt::runtime(attribute.format), value);
    return "无属性";
}

std::string totemPlatePath(const Gear& gear)
{
    const int rarity = static_cast<int>(gear.itemRarity);
    // The range test keeps the path to plates 1 to 5; the empty path makes paint draw nothing.
    if (rarity < static_cast<int>(ItemRarity::Uncommon) || rarity > static_cast<int>(ItemRarity::Red))
        return {};
    return fmt::format("0UI/Fight/#102-4 铭文/品质大@{}", rarity);
}

void Panel_图腾Info::onCreate()
{
    object().setActive(false);
}

Gear* Panel_图腾Info::shownTotem() const
{
    // Looked up on every call instead of keeping a pointer, which a change of the inventory could
    // leave dangling. Callers must expect null.
    PlayerData* player = record();
    return player ? player->gearInventory.GetUUID(gearUuid) : nullptr;
}

std::vector<std::string>* Panel_图腾Info::shownList() const
{
    PlayerData* player = record();
    const Gear* totem = shownTotem();
    return player && totem ? totemListOf(player->playerGear, totem->UseType) : nullptr;
}

void Panel_图腾Info::Setup(Gear& gear)
{
    object().setActive(true);
    gearUuid = gear.uuid;
    // A question left open on another totem does not carry over to this one.
    isNeedChange = false;
    // Name, use type, icon and plate come from the catalogue entry when there is one, while the
    // attribute is read from the totem itself, so its own values are the ones shown.
    const auto shape = findGear(gear.id);
    const Gear& look = shape ? *shape : gear;
    write(text_nickName, look.nickName);
    write(text_useType, look.UseType);
    paintIcon(image_Icon, look.iconPath);
    品质条BG(look, image_topBG);
    write(text_属性, get属性(gear));
    show(image_盖黑半截, true);
    show(image_替换提示, false);
    show(image_盖黑全屏, false);
    Show已装备();
}

void Panel_图腾Info::品质条BG(const Gear& model, const Ref<Image>& image)
{
    paint(image, totemPlatePath(model));
}

void Panel_图腾Info::Show已装备()
{
    PlayerData* player = record();
    const std::vector<std::string>* list = shownList();
    if (!player || !list)
        return;
    // Every place is first drawn as empty, so places past the end of the list, or whose uuid is
    // not in the inventory, do not keep an older totem's picture.
    for (const TotemPlaceRow& row : 已装备Item) {
        paintIcon(row.icon, std::string(kEmptyPlaceIcon));
        write(row.Text_属性, std::string(kEmptyPlaceText));
    }
    for (std::size_t i = 0; i < kTotemPlaces && i < list->size(); ++i)
        if (const Gear* placed = player->gearInventory.GetUUID((*list)[i])) {
            paintIcon(已装备Item[i].icon, placed->iconPath);
            write(已装备Item[i].Text_属性, get属性(*placed));
        }
}

void Panel_图腾Info::Btn_PutOn()
{
    Gear* totem = shownTotem();
    std::vector<std::string>* list = shownList();
    // A totem already in the list stays where it is.
    if (!totem || !list || totem->IsEquipped)
        return;
    // With five totems nothing is changed yet: the panel switches to the question and waits for
    // Btn_ChangePutOn. With four, the new one simply becomes the fifth.
    if (list->size() >= kTotemPlaces) {
        isNeedChange = true;
        show(image_盖黑半截, false);
        show(image_替换提示, true);
        show(image_盖黑全屏, true);
        return;
    }
    totem->IsEquipped = true;
    list->push_back(totem->uuid);
    finish();
}

void Panel_图腾Info::Btn_ChangePutOn(int index)
{
    // Without an open question a press on a place does nothing.
    if (!isNeedChange)
        return;
    Gear* totem = shownTotem();
    std::vector<std::string>* list = shownList();
    PlayerData* player = record();
    // A place the list does not have cannot be given away.
    if (!totem || !list || !player || index < 0 || index >= static_cast<int>(list->size()))
        return;
    isNeedChange = false;
    // A reference into the list, so the assignment below replaces the uuid in the record. The old
    // uuid must be used first, to clear the flag of the totem that leaves.
    std::string& place = (*list)[static_cast<std::size_t>(index)];
    if (Gear* leaving = player->gearInventory.GetUUID(place))
        leaving->IsEquipped = false;
    totem->IsEquipped = true;
    place = totem->uuid;
    finish();
}

void Panel_图腾Info::finish()
{
    // The record is updated before the gear tab redraws its totem list from it.
    GameMan::Instance().UpdatePlayer();
    if (GearListManage* gearTab = GearListManage::Instance())
        gearTab->ShowGemList();
    object().setActive(false);
}

void Panel_图腾Info::Btn_Close()
{
    object().setActive(false);
}

} // namespace zorvak
