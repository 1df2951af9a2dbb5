#pragma once

// The hero picker of a free skill: the skill on top, then a row per hero of the run with its portrait, its own two
// cards and the free skills it already holds. A hero that holds two free skills is greyed and refuses the skill.

#include "engine/scene/ref.h"
#include "game/campaign/camp_reward_man.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Label;
class RectTransform;
class SceneBuilder;

struct SkillToHeroPanel {
    static constexpr std::size_t kRows = 6;
    static constexpr std::size_t kSkillImages = 5;

    struct Row {
        Ref<GameObject> row;
        Ref<GameObject> heroIcon;
        Ref<Label> heroName;
        std::array<Ref<Image>, kSkillImages> skills;
        Ref<GameObject> bg2;
    };

    Ref<GameObject> veil;
    Ref<RectTransform> sheet;
    Ref<Image> skillIcon;
    Ref<Label> skillName;
    Ref<Label> skillInfo;
    std::array<Row, kRows> rows;
    /// One per row shown: its hero already holds two free skills.
    std::vector<bool> isFullList;
    std::vector<std::string> heroNames;

    void show(const RewardItem& item);
    void hide();
    /// The hero of a row that can take the skill; empty for a full or missing row.
    std::string heroFor(int row) const;
};

/// Makes the picker, hidden, on the pick canvas; a row's tap calls `onRow` with its index.
void placeSkillToHeroPanel(SceneBuilder& scene, GameObject& canvas, const std::function<void(int)>& onRow,
                           SkillToHeroPanel& bound);

} // namespace zorvak
