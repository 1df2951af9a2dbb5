#pragma once

// One card of the pick phase's three-card offers. A unit card shows the squad's or hero's portrait, its four
// values, its tag and (for a hero the player has not met) a "new" badge; a reward card shows the reward's icon with
// what it gives. The kind mark in the corner tells the two apart at a glance.

#include <glm/vec2.hpp>

#include "engine/scene/ref.h"
#include "game/campaign/camp_reward_man.h"
#include "game/core/catalogue/hero_model.h"

#include <functional>
#include <string>

namespace zorvak {

class GameObject;
class Image;
class Label;
class SceneBuilder;

/// What a reward card shows: every kind of the free-skill offer, or only skill-ups, their memo line bare or led by
/// what the skill-up does.
enum class RewardFace { Rewards, SkillUps, SkillUpsWithInfo };

struct OfferCard {
    Ref<GameObject> card;
    Ref<Image> bg;
    Ref<Image> typeIcon;
    Ref<GameObject> iconNew;
    Ref<GameObject> superMark;
    Ref<GameObject> portraitHolder;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<GameObject> unitLines;
    Ref<Label> hp;
    Ref<Label> phyResist;
    Ref<Label> damage;
    Ref<Label> attackSpeed;
    Ref<Label> groupCount;
    Ref<Label> info;
    Ref<Label> memo;

    void showSquad(const HeroModel& squad);
    void showHero(const HeroModel& hero);
    /// The free-skill offer shows free skills, upgrades and blessings; the skill-up offer only skill-ups. Any other
    /// kind keeps the bare card.
    void showReward(const RewardItem& item, RewardFace face);

private:
    void showUnit(const HeroModel& model);
    void showRewardFrame();
    void showSkillUp(const RewardItem& item, bool infoInMemo);
    /// A reward's kind mark and its three lines.
    void showLines(std::string mark, std::string titleText, std::string infoText, std::string memoText);
    void showIcon(std::string picture, glm::vec2 size);
    GameObject* infoObject() const;
    GameObject* iconObject() const;
};

/// Makes card `index` ("card_<index>", its button "btn_choose_<index>") on `parent` and fills `bound`.
void placeOfferCard(SceneBuilder& scene, GameObject& parent, glm::vec2 offset, int index,
                    std::function<void()> onChoose, OfferCard& bound);

} // namespace zorvak
