#pragma once

// A catalogue entry for a hero, a monster or a squad, and an entry of a run's line-up. The catalogue's entries are
// shared and unchanged; a run works on a `Clone`, which shares the cards of the entry but owns its card list.

#include "game/core/catalogue/hero_talent.h"
#include "game/core/catalogue/skill_card.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

struct HeroModel {
    std::string HeroName;
    std::string IconPath;
    std::string HeroCareer;
    std::string HeroAvatarPath;
    std::string SkelUIPath;
    bool HasE1 = false;
    bool HasE2 = false;
    glm::vec3 pos{0.0f};
    std::string Nickname;
    std::string PrefabPath;
    std::string HeroDescription;
    int HeroLv = 1;
    bool isGroup = false;
    int GroupSoldierCount = 0;
    std::vector<std::shared_ptr<SkillCard>> HeroSkillList;
    /// The talent the unit is given when it spawns; the catalogue gives none, and a run's copy shares it.
    std::shared_ptr<const HeroTalent> heroTalent;

    std::shared_ptr<HeroModel> Clone() const { return std::make_shared<HeroModel>(*this); }
};

} // namespace zorvak
