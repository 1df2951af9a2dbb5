/*
 * Lets the player give a skill to one of the listed heroes. placeSkillToHeroPanel builds the skill
 * box and a fixed set of row buttons, each of which reports its index through `onRow`. show fills
 * the box and one row per hero and records, in step with the rows, each hero's name and whether it
 * is full. heroFor turns a row index back into a name from those records, so it has answers only
 * after show has run.
 */
#include "content/scenes/campaign/skill_to_hero_panel.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget_setters.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr glm::vec2 kSheet{680, 1140};
constexpr glm::vec2 kRow{624, 136};
constexpr float kRowStep = 144;
/// The skill's box holds four lines of its text at the body size.
constexpr glm::vec2 kSkillBox{624, 200};
constexpr glm::vec2 kSkillInfo{460, 128};
constexpr float kSkillTop = 104;
// Comes to 104 + 200 + 16 = 320. Both the row positions and the sheet's height start from it, so a
// change to the skill box moves them together.
constexpr float kRowsTop = kSkillTop + kSkillBox.y + 16;
constexpr float kSheetFoot = 32;
constexpr glm::vec2 kPortrait{96, 112};
constexpr float kSkillImage = 64;
constexpr float kSkillIcon = 112;
/// The hero's own cards fill the images from the first on, its free skills from the fourth on.
constexpr std::size_t kFirstFreeSkillImage = 3;

const TextLook kHeroName{.color = theme::color::kInk, .bold = true, .alignment = Alignment::Left, .wrap = false};

// Replaces the holder's portrait. The old one is cleared even when the path is empty, so a reused
// row cannot keep another hero's picture.
void placePortrait(GameObject& holder, const std::string& path)
{
    Common::DeleteAllChildren(holder);
    if (path.empty())
        return;
    // Instantiated straight under the holder, so the depth read next is already relative to it;
    // only x and y are reset.
    if (Ref<GameObject> portrait = world().instantiate(path, &holder)) {
        const float depth = portrait->transform().localPosition().z;
        portrait->transform().setLocalPosition({0, 0, depth});
    }
}

// Gives an empty path for a card the catalogue does not know, so callers need no check of their
// own.
std::string iconOfCard(const std::string& cardName)
{
    const auto model = GameMan::Instance().cardModel_dic.find(cardName);
    return model ? model->IconPath : std::string();
}

SkillToHeroPanel::Row placeRow(SceneBuilder& scene, GameObject& sheet, int index, const std::function<void(int)>& onRow)
{
    SkillToHeroPanel::Row row;
    // Rows go down from 320 in steps of 144, so row 2 sits at 320 + 288 = 608 below the sheet's
    // top. The button takes its own copies of the callback and index, as the reference passed in
    // may not outlive the build.
    GameObject& cell =
        scene.place(sheet, Anchor::Top, {0, -kRowsTop - static_cast<float>(index) * kRowStep},
                    button(
                        "", ButtonRole::Other, [onRow, index] { onRow(index); }, kRow, fmt::format("hero_{}", index)));
    row.row = &cell;
    GameObject& face = scene.place(cell, Anchor::Stretch, {6, 6}, panel(theme::picture::kParchment, kRow, "bg"));
    GameObject& holder = scene.place(face, Anchor::Left, {12, 0}, picture("", kPortrait, "heroIcon"));
    holder.get<Image>()->color = {1, 1, 1, 0};
    row.heroIcon = &holder;
    row.heroName =
        scene.place(face, Anchor::TopLeft, {128, -8}, text("", {440, 40}, kHeroName, "text_HeroName")).get<Label>();
    for (std::size_t i = 0; i < row.skills.size(); ++i) {
        // Slots repeat every 64 + 16 = 80 from the portrait's right: 128, 208, 288 and so on.
        const float x = 128 + static_cast<float>(i) * (kSkillImage + 16);
        GameObject& slot = scene.place(face, Anchor::BottomLeft, {x, 10},
                                       panel(theme::picture::kOverlay, {kSkillImage, kSkillImage}, "skill"));
        row.skills[i] = scene.place(slot, Anchor::Stretch, {4, 4}, picture("", {0, 0}, "Image_skill")).get<Image>();
    }
    // A full hero is veiled and its row refuses the skill.
    row.bg2 = &scene.place(face, Anchor::Stretch, {0, 0}, hidden(panel(theme::picture::kOverlay, kRow, "bg2")));
    scene.place(*row.bg2, Anchor::Right, {-24, 0},
                text("已满", {120, 48}, {.color = theme::color::kLight, .bold = true, .wrap = false}));
    return row;
}

} // namespace

void placeSkillToHeroPanel(SceneBuilder& scene, GameObject& canvas, const std::function<void(int)>& onRow,
                           SkillToHeroPanel& bound)
{
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("panel_SkillToHero"));
    bound.veil = &veil;
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kWood, kSheet));
    // Kept because show resizes the sheet to the number of heroes.
    bound.sheet = &rectTransformOf(sheet);
    scene.place(sheet, Anchor::Top, {0, -32}, title("把技能交给一名英雄", {560, 56}));
    // The card text colours its numbers in the rules' colours, some of which fade on parchment: it stands in a well.
    GameObject& skill = scene.place(sheet, Anchor::Top, {0, -kSkillTop}, well(kSkillBox, "skill"));
    bound.skillIcon = scene
                          .place(scene.place(skill, Anchor::Left, {kIconTileInset, 0}, iconTile(kSkillIcon)),
                                 Anchor::Center, {0, 0}, picture("", {kSkillIcon, kSkillIcon}, "skill_icon"))
                          .get<Image>();
    bound.skillName =
        scene
            .place(skill, Anchor::TopLeft, {144, -12},
                   text("", {460, 40},
                        {.color = theme::color::kLight, .bold = true, .alignment = Alignment::Left, .wrap = false},
                        "text_skillName"))
            .get<Label>();
    // Starts at 56 and is 128 high, ending at 184 inside the box of 200. The minimum size equals
    // the normal one, so best fit cannot shrink the text below it.
    bound.skillInfo = scene
                          .place(skill, Anchor::TopLeft, {144, -56},
                                 text("", kSkillInfo,
                                      {.size = theme::text::kSmall,
                                       .color = theme::color::kLight,
                                       .alignment = Alignment::TopLeft,
                                       .bestFit = true,
                                       .minSize = theme::text::kSmall},
                                      "text_skillInfo"))
                          .get<Label>();
    // Lets the colour markup in the card text take effect instead of appearing as letters.
    bound.skillInfo->rich = true;
    for (std::size_t i = 0; i < bound.rows.size(); ++i)
        bound.rows[i] = placeRow(scene, sheet, static_cast<int>(i), onRow);
    veil.setActive(false);
}

void SkillToHeroPanel::show(const RewardItem& item)
{
    setShown(veil, true);
    // The two lists describe the rows of the last show. They are emptied together and get one
    // entry each per hero below, so the same index fits both and the row.
    isFullList.clear();
    heroNames.clear();
    if (const auto model = GameMan::Instance().cardModel_dic.find(item.skillName)) {
        const auto card = model->ToSkillCard();
        setPicture(skillIcon, card->IconPath);
        setText(skillName, card->CardNickName);
        setText(skillInfo, card->lv1Info);
    }
    // All rows are hidden first; those without a hero in this call stay so.
    for (const Row& row : rows)
        setShown(row.row, false);
    const auto& heroes = GameMan::Instance().HeroList;
    // Stops at whichever runs out first, so heroes beyond the last row are not offered.
    for (std::size_t i = 0; i < heroes.size() && i < rows.size(); ++i) {
        const Row& row = rows[i];
        const HeroModel& hero = *heroes[i];
        setShown(row.row, true);
        if (GameObject* holder = row.heroIcon.get())
            placePortrait(*holder, hero.SkelUIPath);
        setText(row.heroName, hero.Nickname);
        // Images from an earlier call are hidden before the hero's own are switched on one by one.
        for (const Ref<Image>& image : row.skills)
            setShown(image ? &image->object() : nullptr, false);
        std::size_t own = 0;
        for (const auto& card : hero.HeroSkillList) {
            // Ends at the first empty entry or after two cards. Own cards thus use images 0 and 1,
            // and image 2 stays hidden between them and the free skills.
            if (!card || own == kFirstFreeSkillImage - 1)
                break;
            setPicture(row.skills[own], card->IconPath);
            setShown(&row.skills[own]->object(), true);
            ++own;
        }
        const CampHeroReward* reward = CampRewardMan::Find(hero.HeroName);
        std::size_t next = kFirstFreeSkillImage;
        // A hero without a reward record has received nothing yet and counts as zero. The loop
        // draws only as many skills as there are images left, but fullness is judged by the whole
        // count.
        const std::size_t held = reward ? reward->rewarSkillList.size() : 0;
        for (std::size_t k = 0; k < held && next < row.skills.size(); ++k, ++next) {
            setPicture(row.skills[next], iconOfCard(reward->rewarSkillList[k].skillName));
            setShown(&row.skills[next]->object(), true);
        }
        const bool full = static_cast<int>(held) >= CampRougouMan::kFreeSkillsPerHero;
        // Once a hero is full its veil stays: nothing takes a free skill back.
        if (full)
            setShown(row.bg2, true);
        isFullList.push_back(full);
        heroNames.push_back(hero.HeroName);
    }
    // The sheet is as tall as its rows.
    if (RectTransform* frame = sheet.get()) {
        // One hero gives 320 + 144 + 32 = 496 and three give 784. Six would need 1216 and are held
        // to 1140. Rows hang from the sheet's top, so the resize does not change their place on
        // it.
        const float height = kRowsTop + static_cast<float>(heroNames.size()) * kRowStep + kSheetFoot;
        frame->setSizeDelta({kSheet.x, std::min(kSheet.y, height)});
    }
}

void SkillToHeroPanel::hide()
{
    // Only the veil is switched off; the lists remain, so heroFor still answers for the last
    // offer.
    setShown(veil, false);
}

std::string SkillToHeroPanel::heroFor(int row) const
{
    // A full hero gets the same empty answer as an index out of range, which is how its row
    // refuses the skill: the button still fires, and the caller must take an empty name as no
    // choice. The range tests come first because they guard the list access.
    if (row < 0 || row >= static_cast<int>(heroNames.size()) || isFullList[static_cast<std::size_t>(row)])
        return {};
    return heroNames[static_cast<std::size_t>(row)];
}

} // namespace zorvak
