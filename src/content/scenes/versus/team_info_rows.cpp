/*
 * Builds the team panel from the outside in: addTeamInfo sizes and places the backing, addRow adds
 * one hidden row at a time, and the fight receives the rows in line-up order. The pictures start
 * empty and are left for the fight to fill.
 */
#include "content/scenes/versus/team_info_rows.h"

#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "game/versus/fight/lineup_placement.h"
#include "game/versus/fight/versus_fight_scene.h"

#include <string>

namespace zorvak {
namespace {

constexpr glm::vec2 kRow{352, 88};
constexpr glm::vec2 kHeroPicture{72, 72};
constexpr glm::vec2 kCardFrame{72, 72};
constexpr glm::vec2 kCardIcon{56, 56};
constexpr float kRowStep = 96;
constexpr float kCardStep = 88;

GameObject& addRow(SceneBuilder& scene, GameObject& team, int index)
{
    GameObject& row = scene.place(team, Anchor::Top, {0, -16 - index * kRowStep},
                                  panel(theme::picture::kWood, kRow, "row" + std::to_string(index + 1)));
    // Child 0 is the hero, children 1 to 3 the card frames with the card's picture inside.
    scene.place(row, Anchor::Left, {8 + kHeroPicture.x / 2, 0}, picture("", kHeroPicture, "hero"));
    for (int card = 0; card < VersusFightScene::kInfoRowCards; ++card) {
        GameObject& frame = scene.place(row, Anchor::Left, {96 + kCardFrame.x / 2 + card * kCardStep, 0},
                                        picture("", kCardFrame, "card" + std::to_string(card + 1)));
        scene.place(frame, Anchor::Center, {0, 0}, picture("", kCardIcon, "icon"));
    }
    // Hidden from the start, so a line-up with fewer heroes than rows shows no empty ones.
    row.setActive(false);
    return row;
}

} // namespace

void addTeamInfo(SceneBuilder& scene, GameObject& canvas, VersusFightScene& fight)
{
    // With five heroes the height is 16 + 5 * 96 + 8 = 504. The last row starts at 400 and ends at
    // 488, which leaves 16 below it, the same as above the first.
    const glm::vec2 size{kRow.x + 32, 16 + kMaxSideHeroes * kRowStep + 8};
    GameObject& team =
        scene.place(canvas, Anchor::Left, {24 + size.x / 2, 0}, panel(theme::picture::kOverlay, size, "P1TeamInfo"));
    for (int i = 0; i < kMaxSideHeroes; ++i)
        fight.P1HeroInfoList.push_back(Ref<GameObject>(addRow(scene, team, i)));
    fight.P1TeamInfo = Ref<GameObject>(team);
}

} // namespace zorvak
