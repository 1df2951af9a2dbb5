#pragma once

// A battlefield for the area, trap and movement skills: the units' small field, a show that remembers the numbers
// and effects it was asked for, holders drawn either way, and the checks every fight must pass when its skills
// are done: no fault, no position that is not a number, nobody left held, locked, invincible or hidden.

#include "engine/scene/world.h"
#include "game/skills/skill_fixture.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorvak::testing {

/// Remembers every number shown and every following effect asked for.
class RecordingShow : public FightShow {
public:
    struct Number {
        const GameObject* target;
        int amount;
        DemageType type;
    };
    void showDamage(const Ref<GameObject>&, GameObject& target, int amount, DemageType type) override
    {
        numbers.push_back({&target, amount, type});
    }
    void follower(std::string_view path, GameObject&, glm::vec3, float, float) override
    {
        followers.emplace_back(path);
    }
    bool showed(int amount) const
    {
        for (const Number& n : numbers) {
            if (n.amount == amount)
                return true;
        }
        return false;
    }
    int countOf(int amount) const
    {
        int count = 0;
        for (const Number& n : numbers)
            count += n.amount == amount ? 1 : 0;
        return count;
    }
    std::vector<Number> numbers;
    std::vector<std::string> followers;
};

/// A unit that never lands a basic hit of its own, so that every number shown comes from a skill.
inline constexpr UnitRecipe kHarmless{
    .name = "木桩", .career = "战士", .maxHp = 100000, .damage = 0, .attackCD = 1, .attackType = 1};
/// A charger's unit: its blows are multiples of this damage.
inline constexpr UnitRecipe kBrute{
    .name = "蛮牛", .career = "战士", .maxHp = 100000, .damage = 100, .attackCD = 1, .attackType = 1};

/// The skill fixture with a show that remembers every number and effect it was asked for.
class AreaFightFixture : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        fightContext().show = &show;
    }

    /// A unit drawn by a skeleton or by a sprite; by default one that never lands a hit of its own.
    PlainUnit& unit(const std::string& tag, glm::vec3 at, bool skeleton = false, const UnitRecipe& recipe = kHarmless)
    {
        return spawn(tag, at, recipe, skeleton ? Drawn::Skeleton : Drawn::Sprite);
    }

    static void steps(int frames)
    {
        for (int i = 0; i < frames; ++i)
            world().step();
    }

    /// Destroys every skill copy, as the clean-up between waves does.
    static void removeClones()
    {
        for (const auto& object : world().scene().roots()) {
            const std::string& name = object->name();
            if (name.size() > 7 && name.ends_with("(Clone)"))
                object->destroy();
        }
    }

    /// A new empty field with the same grid, for the next fight of a table.
    void freshField()
    {
        resetField();
        show = RecordingShow{};
    }

    RecordingShow show;
};

} // namespace zorvak::testing
