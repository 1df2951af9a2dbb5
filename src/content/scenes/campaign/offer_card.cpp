/*
 * Builds one offer card and switches the same widgets between unit and reward layouts.
 * placeOfferCard makes every widget for both layouts, some of them in the same space, so each show
 * path has to switch off what the other uses. showSquad and showHero share showUnit and then set
 * the parts it leaves alone. showReward starts from showRewardFrame and fills in the lines, icon
 * and background by reward kind, with skill-ups looked up in the item catalogue.
 */
#include "content/scenes/campaign/offer_card.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"
#include "game/data/item_catalogue.h"
#include "game/units/common/common.h"
#include "game/units/hero/unit_preview.h"
#include "platform/number_text.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kCard{200, 520};
constexpr glm::vec2 kPortrait{168, 160};
// Portrait holder and icon hang from the same height, since a hero shows the first and squads and
// rewards the second.
constexpr float kPortraitTop = -92;
constexpr glm::vec2 kIcon{136, 136};
constexpr glm::vec2 kSquadIcon{160, 160};
constexpr float kMark = 56;
constexpr float kValueIcon = 28;
// Sized so that two values fit on a line of 184: the second starts at 96, its text at 96 + 28 + 4
// = 128, and ends at 184.
constexpr glm::vec2 kValue{56, 32};

const theme::SlicedPicture kUnitFace{"0UI/UI/局内选项/card@0", {32, 32, 48, 40}};
constexpr const char* kSkillFace = "0UI/UI/局内选项/card@1";
constexpr const char* kSkillMark = "0UI/Fight/ic_cardtype_skill";
constexpr const char* kGroupMark = "0UI/Fight/ic_cardtype_group";
constexpr const char* kHeroMark = "0UI/Fight/ic_cardtype_hero";
constexpr const char* kBuffMark = "0UI/Fight/ic_cardtype_buff";
constexpr const char* kDamageBuff = "0UI/Fight/ic_buff_image";
constexpr const char* kHpBuff = "0UI/Fight/ic_buff_hp";

const TextLook kName{.size = theme::text::kBody, .bold = true, .wrap = false, .bestFit = true};
const TextLook kValueText{.size = theme::text::kSmall,
                          .bold = true,
                          .alignment = Alignment::Left,
                          .wrap = false,
                          .bestFit = true,
                          .minSize = 16};
const TextLook kSmallText{.size = theme::text::kSmall, .bestFit = true, .minSize = 16};
const TextLook kMemo{.size = theme::text::kSmall, .color = theme::color::kMuted, .bestFit = true, .minSize = 16};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

/// A value with its icon: the line's half from `x`.
Ref<Label> valueCell(SceneBuilder& scene, GameObject& line, float x, const char* picturePath, const char* name)
{
    scene.place(line, Anchor::Left, {x, 0}, picture(picturePath, {kValueIcon, kValueIcon}));
    return labelOf(scene.place(line, Anchor::Left, {x + kValueIcon + 4, 0}, text("", kValue, kValueText, name)));
}

// Finds a model by its internal name, passing over empty entries; the first match wins. The
// pointer is borrowed from the list and is null when the name is not there, which callers must
// check.
const HeroModel* findIn(const GameManagerBase::HeroModels& list, const std::string& heroName)
{
    for (const auto& model : list)
        if (model && model->HeroName == heroName)
            return model.get();
    return nullptr;
}

} // namespace

void placeOfferCard(SceneBuilder& scene, GameObject& parent, glm::vec2 offset, int index,
                    std::function<void()> onChoose, OfferCard& bound)
{
    GameObject& card =
        scene.place(parent, Anchor::Center, offset, panel(kUnitFace, kCard, fmt::format("card_{}", index)));
    bound.card = &card;
    bound.bg = card.get<Image>();
    bound.title = labelOf(scene.place(card, Anchor::Top, {0, -44}, text("", {168, 40}, kName, "text_Title")));
    bound.portraitHolder = &scene.place(card, Anchor::Top, {0, kPortraitTop}, picture("", kPortrait, "Hero_Icon"));
    bound.portraitHolder->get<Image>()->color = {1, 1, 1, 0};
    bound.icon = scene.place(card, Anchor::Top, {0, kPortraitTop}, picture("", kIcon, "Icon")).get<Image>();
    // The hero mark is only a starting picture; showSquad, showHero and showLines each set their
    // own.
    bound.typeIcon =
        scene.place(card, Anchor::TopLeft, {-12, 12}, picture(kHeroMark, {kMark, kMark}, "Type_Icon")).get<Image>();
    bound.iconNew =
        &scene.place(card, Anchor::TopRight, {12, 12}, hidden(picture("ui/badge_new", {72, 40}, "IconNew")));
    bound.superMark = &scene.place(card, Anchor::Top, {64, -96}, hidden(picture("ui/icon/star", {48, 48}, "Icon绝招")));
    bound.groupCount =
        labelOf(scene.place(card, Anchor::Top, {56, -224}, text("", {80, 32}, kValueText, "text_groupCount")));

    // This block covers 264 to 336 below the card's top and the info text 256 to 336, so only one
    // of them may be visible at a time. showUnit and showRewardFrame each show one and hide the
    // other.
    GameObject& lines = scene.place(card, Anchor::Top, {0, -264}, picture("", {184, 72}, "lines"));
    lines.get<Image>()->color = {1, 1, 1, 0};
    bound.unitLines = &lines;
    GameObject& line1 = scene.place(lines, Anchor::Top, {0, 0}, picture("", {184, 32}, "line1"));
    GameObject& line2 = scene.place(lines, Anchor::Bottom, {0, 0}, picture("", {184, 32}, "line2"));
    line1.get<Image>()->color = {1, 1, 1, 0};
    line2.get<Image>()->color = {1, 1, 1, 0};
    bound.hp = valueCell(scene, line1, 4, "ui/icon/heart", "Text_hp");
    bound.phyResist = valueCell(scene, line1, 96, "ui/icon/shield", "Text_物理抗性");
    bound.damage = valueCell(scene, line2, 4, "ui/icon/sword", "Text_伤害");
    bound.attackSpeed = valueCell(scene, line2, 96, "ui/icon/speed_x1", "Text_攻击速度");

    bound.info = labelOf(scene.place(card, Anchor::Top, {0, -256}, text("", {176, 80}, kSmallText, "text_Info")));
    bound.memo = labelOf(scene.place(card, Anchor::Top, {0, -344}, text("", {176, 36}, kMemo, "text_Memo")));
    // The callback is moved into the button, so `onChoose` must not be used after this.
    scene.place(card, Anchor::Bottom, {0, 16},
                button("选择", ButtonRole::Main, std::move(onChoose), {168, 88}, fmt::format("btn_choose_{}", index)));
}

// Fills what squads and heroes have in common. It leaves the kind mark, the "new" badge, the icon
// and the soldier count untouched, so a caller must set all four or a reused card keeps the old
// ones.
void OfferCard::showUnit(const HeroModel& model)
{
    setShown(card, true);
    // A reward may have left the skill face on this card.
    setPicture(bg, std::string(kUnitFace.picture));
    setShown(superMark, false);
    setShown(unitLines, true);
    setShown(infoObject(), false);
    setText(title, model.Nickname);
    // Done for squads too: the card may have held a hero's portrait before.
    if (portraitHolder)
        Common::DeleteAllChildren(*portraitHolder);
    const std::optional<UnitPreview> values = previewUnit(model);
    setText(hp, values ? plainText(values->HpMax) : "");
    setText(phyResist, values ? plainText(values->srcPhyResist) : "");
    setText(damage, values ? plainText(values->damage) : "");
    const std::string cooldown = values ? plainText(values->attackCD) : "";
    // Heroes get a unit after the number and squads the bare number, so 1.5 reads "1.5s" or "1.5".
    // A missing value stays blank instead of becoming a lone "s".
    setText(attackSpeed, model.isGroup || cooldown.empty() ? cooldown : cooldown + "s");
    // The same line carries a squad's memo or a hero's tag.
    setText(memo, values ? (model.isGroup ? values->Memo : values->HeroTag) : "");
}

void OfferCard::showSquad(const HeroModel& squad)
{
    showUnit(squad);
    setPicture(typeIcon, kGroupMark);
    setShown(iconNew, false);
    showIcon(squad.IconPath, kSquadIcon);
    setText(groupCount, fmt::format(" x {}", squad.GroupSoldierCount));
}

void OfferCard::showHero(const HeroModel& hero)
{
    showUnit(hero);
    setPicture(typeIcon, kHeroMark);
    const TagManager* tags = TagManager::Instance();
    // Without a tag manager the badge is hidden rather than left from the last unit.
    setShown(iconNew, tags && tags->IsShowTag(TagType::HeroNew, hero.HeroName));
    setShown(iconObject(), false);
    setText(groupCount, "");
    // From here on failure is harmless to the layout: showUnit has emptied the holder, so the card
    // just has no portrait.
    if (!portraitHolder || hero.SkelUIPath.empty())
        return;
    Ref<GameObject> portrait = world().instantiate(hero.SkelUIPath);
    if (!portrait)
        return;
    Common::SetParent保持缩放(*portrait, portraitHolder.get());
    // Depth is taken after reparenting and written back, so centring moves the portrait in x and y
    // only.
    const float depth = portrait->transform().localPosition().z;
    portrait->transform().setLocalPosition({0, 0, depth});
}

// Puts a reused card into the reward layout before any kind is looked at. Kinds that find no
// picture or model rely on it: the star, badge and portrait are gone and the icon's picture is
// empty.
void OfferCard::showRewardFrame()
{
    setShown(card, true);
    setPicture(bg, std::string(kUnitFace.picture));
    setShown(superMark, false);
    setShown(iconNew, false);
    setShown(unitLines, false);
    setShown(infoObject(), true);
    setText(groupCount, "");
    if (portraitHolder)
        Common::DeleteAllChildren(*portraitHolder);
    showIcon("", kIcon);
}

void OfferCard::showIcon(std::string picture, glm::vec2 size)
{
    setShown(iconObject(), true);
    setPicture(icon, std::move(picture));
    // The size is set on every call because squads use 160 and the rest 136 on this one image; a
    // reward after a squad would otherwise keep the larger size.
    if (icon)
        if (RectTransform* rect = icon->object().get<RectTransform>())
            rect->setSizeDelta(size);
}

void OfferCard::showReward(const RewardItem& item, RewardFace face)
{
    showRewardFrame();
    // Both skill-up faces end here: another kind of reward keeps the frame and does not reach the
    // switch below.
    if (face != RewardFace::Rewards) {
        if (item.rewardType == RewardType::技能升级)
            showSkillUp(item, face == RewardFace::SkillUpsWithInfo);
        return;
    }
    const GameMan& game = GameMan::Instance();
    switch (item.rewardType) {
    case RewardType::技能奖励: {
        showLines(kSkillMark, item.skillNickName, "可给予英雄", "自由技能");
        // Must follow showRewardFrame, which has just set the unit face.
        setPicture(bg, kSkillFace);
        if (const auto model = game.cardModel_dic.find(item.skillName)) {
            showIcon(model->IconPath, kIcon);
            // The star marks cards whose name contains "融合". With no model in the catalogue it
            // stays hidden and the icon empty, while the title still comes from the reward itself.
            setShown(superMark, model->CardName.find("融合") != std::string::npos);
        }
        break;
    }
    case RewardType::小队升级: {
        const HeroModel* squad = findIn(game.FootmanList, item.forName);
        // If the squad is not in the list, its internal name serves as the title and the icon
        // stays empty.
        showLines(kGroupMark, squad ? squad->Nickname : item.forName, "小队等级+1", "小队强化");
        if (squad)
            showIcon(squad->IconPath, kSquadIcon);
        break;
    }
    case RewardType::英雄升级: {
        const HeroModel* hero = findIn(game.HeroList, item.forName);
        showLines(kHeroMark, hero ? hero->Nickname : item.forName, "英雄等级+1", "英雄强化");
        // The avatar picture is used here, not the skeleton portrait that showHero instantiates.
        if (hero)
            showIcon(hero->HeroAvatarPath, kIcon);
        break;
    }
    case RewardType::全局Buff:
        // A buff named "物理伤害" with 10 gives "全体物理伤害", then "+10%" on a second line.
        showLines(kBuffMark, item.buffName, fmt::format("全体{}\r\n+{}%", item.buffName, item.buffAddPer), "强化祝福");
        // The two damage names must match exactly, while "生命" may stand anywhere in the name.
        // Other buffs keep the empty icon.
        if (item.buffName == "魔法伤害" || item.buffName == "物理伤害")
            showIcon(kDamageBuff, kIcon);
        else if (item.buffName.find("生命") != std::string::npos)
            showIcon(kHpBuff, kIcon);
        break;
    case RewardType::技能升级:
        break;
    }
}

void OfferCard::showSkillUp(const RewardItem& item, bool infoInMemo)
{
    const std::shared_ptr<const Item> skillUp = findItem(item.skillUpCode);
    // Tested before anything is set, so an unknown code leaves the frame as showRewardFrame made
    // it.
    if (!skillUp)
        return;
    showIcon(skillUp->iconPath, kIcon);
    setPicture(bg, kSkillFace);
    // With `infoInMemo` the memo line repeats the info, a space and then the memo; the info line
    // above it is the same either way.
    showLines(kSkillMark, skillUp->name, skillUp->info,
              infoInMemo ? fmt::format("{} {}", skillUp->info, skillUp->memo) : skillUp->memo);
}

void OfferCard::showLines(std::string mark, std::string titleText, std::string infoText, std::string memoText)
{
    setPicture(typeIcon, std::move(mark));
    setText(title, std::move(titleText));
    setText(info, std::move(infoText));
    setText(memo, std::move(memoText));
}

// Labels and images are bound as components, while setShown switches objects. This gives the
// owning object, or null if the label was not bound.
GameObject* OfferCard::infoObject() const
{
    return info ? &info->object() : nullptr;
}

GameObject* OfferCard::iconObject() const
{
    return icon ? &icon->object() : nullptr;
}

} // namespace zorvak
