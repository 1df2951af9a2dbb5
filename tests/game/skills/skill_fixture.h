#pragma once

// The battlefield of every skill test, and the one check that every skill fight ends with.

#include "game/core/catalogue/card_catalogue.h"
#include "game/skills/frame/card_text_source.h"
#include "game/skills/free_unit_check.h"
#include "game/units/hero/hero_base.h"
#include "game/units/unit_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorvak::testing {

/// The skill fights' battlefield, for every family of skills: the units' small field, card texts filled from the skill
/// classes, holders drawn as a skeleton or as a sprite, cards attached the way a fight set-up attaches them, and the
/// one check that every fight ends with: every unit present is free (`expectFree`).
class SkillFixture : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        fillSkillCardTexts();
    }

    PlainUnit& holder(const std::string& tag, glm::vec3 at, Drawn drawn, const UnitRecipe& recipe = kMeleeRecipe)
    {
        return spawn(tag, at, recipe, drawn);
    }

    /// The card of the catalogue at a level, attached as a fight set-up does.
    static SkillBase* attachCard(HeroBase& unit, std::string_view cardName, int level, bool super = false)
    {
        auto card = findCardModel(cardName)->ToSkillCard(level);
        card->isSuper = super;
        return unit.AddPrefabsSkill(*card);
    }

    /// Keeps a unit out of the fight's decisions, so that only the skill under test acts on it.
    void hold(HeroBase& unit)
    {
        unit.isStatic = true;
        held_.push_back(&unit);
    }

    /// A fresh field for the next case of a table.
    void resetField()
    {
        world().clear();
        world().startEmptyScene();
        registry = {};
        registry.isCanFight = true;
        pathfinder.scanAll();
        world().createObject("paths").add<PathTicker>(pathfinder);
        held_.clear();
    }

    /// Every unit present, shown or hidden, summoned ones included.
    static std::vector<HeroBase*> allUnits()
    {
        std::vector<HeroBase*> units;
        for (const auto& object : world().scene().roots())
            if (HeroBase* unit = object->get<HeroBase>(); unit && !object->isDestroyPending())
                units.push_back(unit);
        return units;
    }

    /// The one check of a fight's end: every unit present is free once its skills are over.
    void expectAllFree(const std::string& context = {}) const
    {
        for (HeroBase* unit : allUnits())
            expectFree(*unit, context, std::ranges::find(held_, unit) != held_.end());
    }

    /// Copies of the template still in the scene.
    static int copiesOf(std::string_view templatePath)
    {
        return clonesNamed(std::string(templatePath.substr(templatePath.rfind('/') + 1)));
    }

public:
    /// Copies of the template whose last path part is `name`.
    static int clonesNamed(const std::string& name)
    {
        int count = 0;
        for (const auto& root : world().scene().roots())
            if (root->name() == name + "(Clone)" && !root->isDestroyPending())
                ++count;
        return count;
    }

protected:
    /// Removes every skill copy, as the clean-up between waves does, by the copies' names.
    static void clearSkillCopies()
    {
        for (const auto& root : world().scene().roots())
            if (root->name().ends_with("(Clone)"))
                root->destroy();
        world().step();
    }

private:
    std::vector<HeroBase*> held_;
};

} // namespace zorvak::testing
