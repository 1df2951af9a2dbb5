/*
 * Builds a hero introduction once and refills the same widgets for each hero shown.
 * placeHeroFirstPanel creates everything under one veil and binds it to the struct, so switching
 * the veil on or off shows or hides the whole pop-up. show takes names and values from a level 1
 * preview, makes a fresh portrait and looks up the skill texts in the card catalogue. The button
 * does not call hide; it passes control to CampRougouMan.
 */
#include "content/scenes/campaign/hero_first_panel.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_setters.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/hero/unit_preview.h"
#include "platform/number_text.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr glm::vec2 kSheet{640, 1152};
constexpr glm::vec2 kPortrait{260, 240};
constexpr glm::vec2 kValueCell{180, 40};
constexpr float kValueIcon = 36;
// Rows are placed 192 apart, at -600 and -792, which leaves 8 between them at this height. A
// taller row needs new offsets in placeHeroFirstPanel.
constexpr glm::vec2 kSkillRow{576, 184};
constexpr float kSkillIcon = 104;
constexpr int kPreviewLevel = 1;
constexpr const char* kHeroBanner = "新英雄";
constexpr const char* kSquadBanner = "新军团";
constexpr std::string_view kSquadInfo = "兵团";

const TextLook kValueText{.size = theme::text::kBody, .bold = true, .alignment = Alignment::Left, .wrap = false};
// The card texts colour their numbers in the rules' colours, some of which fade on parchment: the skill rows are
// wells, on which every one of them reads, with light letters.
const TextLook kSkillName{.size = theme::text::kBody,
                          .color = theme::color::kLight,
                          .bold = true,
                          .alignment = Alignment::Left,
                          .wrap = false,
                          .bestFit = true};
const TextLook kSkillInfo{.size = theme::text::kSmall,
                          .color = theme::color::kLight,
                          .alignment = Alignment::TopLeft,
                          .bestFit = true,
                          .minSize = 22};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

// Lays out one icon and its number inside a transparent cell and returns the number's label. The
// label starts at 36 + 8 = 44 and is 132 wide, so it ends at 176 of the cell's 180.
Ref<Label> valueCell(SceneBuilder& scene, GameObject& parent, glm::vec2 at, const char* icon, const char* name)
{
    GameObject& cell = scene.place(parent, Anchor::Top, at, picture("", kValueCell, "cell"));
    cell.get<Image>()->color = {1, 1, 1, 0};
    scene.place(cell, Anchor::Left, {0, 0}, picture(icon, {kValueIcon, kValueIcon}));
    return labelOf(scene.place(cell, Anchor::Left, {kValueIcon + 8, 0}, text("", {132, 40}, kValueText, name)));
}

HeroFirstPanel::SkillRow skillRow(SceneBuilder& scene, GameObject& sheet, float top, int number)
{
    GameObject& row = scene.place(sheet, Anchor::Top, {0, top}, well(kSkillRow, fmt::format("skill{}", number)));
    // The second row's widgets keep the first row's names with a 2 at the end: "text_skill1Name"
    // for row 1, "text_skill1Name2" for row 2.
    const std::string suffix = number == 1 ? "" : "2";
    HeroFirstPanel::SkillRow bound;
    bound.row = &row;
    bound.icon = scene
                     .place(scene.place(row, Anchor::Left, {kIconTileInset, 0}, iconTile(kSkillIcon)), Anchor::Center,
                            {0, 0}, picture("", {kSkillIcon, kSkillIcon}, "image_skill1_icon" + suffix))
                     .get<Image>();
    bound.name = labelOf(
        scene.place(row, Anchor::TopLeft, {136, -12}, text("", {416, 40}, kSkillName, "text_skill1Name" + suffix)));
    bound.info = labelOf(
        scene.place(row, Anchor::TopLeft, {136, -56}, text("", {416, 112}, kSkillInfo, "text_skill1Info" + suffix)));
    // Card texts are the game's own and colour their numbers.
    bound.info->rich = true;
    return bound;
}

} // namespace

void placeHeroFirstPanel(SceneBuilder& scene, GameObject& canvas, HeroFirstPanel& bound)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_英雄战场介绍"));
    bound.veil = &veil;
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kSheet));
    // The ribbon rises 40 above the sheet's top edge, so 72 of its 112 remain on the sheet, clear
    // of the portrait that starts at 88.
    GameObject& banner =
        scene.place(sheet, Anchor::Top, {0, 40}, panel(theme::picture::kRibbon, {440, 112}, "image_横幅bg"));
    bound.bannerText =
        labelOf(scene.place(banner, Anchor::Center, {0, 10}, title(kHeroBanner, {320, 56}, "image_横幅text")));
    // The holder's own image is transparent; show puts the portrait under it as a child. Its 240
    // height ends at 328, just above the name at 336.
    GameObject& holder = scene.place(sheet, Anchor::Top, {0, -88}, picture("", kPortrait, "hero_icon"));
    holder.get<Image>()->color = {1, 1, 1, 0};
    bound.heroIcon = &holder;
    bound.heroName = labelOf(scene.place(
        sheet, Anchor::Top, {0, -336},
        text("", {520, 56}, {.size = theme::text::kTitle, .color = theme::color::kGold, .bold = true, .outlined = true},
             "text_heroName")));
    bound.heroTag =
        labelOf(scene.place(sheet, Anchor::Top, {0, -396}, text("", {520, 36}, {.bold = true}, "text_heroTag")));
    bound.heroTag2 = labelOf(
        scene.place(sheet, Anchor::Top, {0, -436},
                    text("", {560, 36}, {.size = theme::text::kSmall, .color = theme::color::kMuted, .bestFit = true},
                         "text_heroTag2")));
    // Three cells of 180 stand 196 apart, then two are centred under the gaps at -98 and 98. The
    // lines are 48 apart for cells 40 high.
    bound.hp = valueCell(scene, sheet, {-196, -488}, "ui/icon/heart", "text_hp");
    bound.phyResist = valueCell(scene, sheet, {0, -488}, "ui/icon/shield", "text_物理抗性");
    bound.magResist = valueCell(scene, sheet, {196, -488}, "ui/icon/diamond", "text_魔法抗性");
    bound.damage = valueCell(scene, sheet, {-98, -536}, "ui/icon/sword", "text_伤害");
    bound.attackSpeed = valueCell(scene, sheet, {98, -536}, "ui/icon/speed_x1", "text_攻速");
    bound.skills[0] = skillRow(scene, sheet, -600, 1);
    bound.skills[1] = skillRow(scene, sheet, -792, 2);
    // The pick phase is looked up at the press, not when the button is made, so nothing here holds
    // on to an instance. Without one the press does nothing.
    scene.place(sheet, Anchor::Bottom, {0, 32}, primaryButton("知道了", [] {
                    if (CampRougouMan* pick = CampRougouMan::instance())
                        pick->ShowNextPanel();
                }));
    // Hidden only after all children are placed and bound; show switches it on.
    veil.setActive(false);
}

void HeroFirstPanel::show(const HeroModel& hero, std::string_view info)
{
    // An empty veil means the pop-up has not been placed, so there is nothing to fill.
    if (!veil)
        return;
    veil->setActive(true);
    if (info == kSquadInfo)
        setText(bannerText, kSquadBanner);
    // The preview may be empty. The value and tag labels are then blanked rather than left with
    // the previous hero's numbers, and the name falls back to the model's own.
    const std::optional<UnitPreview> values = previewUnit(hero, kPreviewLevel);
    if (heroIcon) {
        // The old portrait goes before the new one is made, otherwise portraits would pile up in
        // the holder. A hero with no portrait path, or one that fails to instantiate, leaves the
        // holder empty.
        Common::DeleteAllChildren(*heroIcon);
        if (!hero.SkelUIPath.empty())
            if (Ref<GameObject> portrait = world().instantiate(hero.SkelUIPath)) {
                Common::SetParent保持缩放(*portrait, heroIcon.get());
                // Read after the portrait has its new parent, as the depth is local to it. Only x
                // and y are centred; z is kept.
                const float depth = portrait->transform().localPosition().z;
                portrait->transform().setLocalPosition({0, 0, depth});
            }
    }
    setText(heroName, values && !values->HeroNickName.empty() ? values->HeroNickName : hero.Nickname);
    setText(heroTag, values ? values->HeroTag : "");
    setText(heroTag2, values ? values->HeroShortMemo : "");
    setText(hp, values ? plainText(values->HpMax) : "");
    // The percent sign is only appended: the number is not scaled here, so it must already be in
    // percent.
    setText(phyResist, values ? plainText(values->srcPhyResist) + "%" : "");
    setText(magResist, values ? plainText(values->srcMagResist) + "%" : "");
    setText(damage, values ? plainText(values->damage) : "");
    setText(attackSpeed, values ? plainText(values->attackCD) : "");
    const auto& cards = GameMan::Instance().cardModel_dic;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        SkillRow& row = skills[i];
        // Both a short list and an empty entry count as no skill. A hero with one skill thus fills
        // row 0 and has row 1 hidden.
        const bool held = i < hero.HeroSkillList.size() && hero.HeroSkillList[i];
        const auto model = held ? cards.find(hero.HeroSkillList[i]->CardName) : nullptr;
        if (row.row)
            row.row->setActive(model != nullptr);
        // The row was hidden just above, so its old texts can stay; they are overwritten before it
        // is shown again.
        if (!model)
            continue;
        if (row.icon)
            row.icon->picture = model->IconPath;
        // Only the second row's title gets the note that the skill unlocks at level 2.
        setText(row.name, i == 0 ? model->CardNickName : model->CardNickName + "(2级解锁)");
        setText(row.info, model->lv1Info);
    }
}

void HeroFirstPanel::hide()
{
    if (veil)
        veil->setActive(false);
}

} // namespace zorvak
