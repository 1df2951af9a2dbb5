#pragma once

// A battlefield for skill tests: the units' small field, card texts filled from the skill classes, holders drawn as
// a skeleton or as a sprite, cards attached the way a fight set-up attaches them, and the checks that every fight
// with skills must pass once it is over.

#include "game/core/catalogue/card_catalogue.h"
#include "game/skills/frame/card_text_source.h"
#include "game/skills/free_unit_check.h"
#include "game/units/hero/hero_base.h"
#include "game/units/unit_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorvak::testing {

enum class Drawn { Sprite, Skeleton };

class SkillFixture : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        fillSkillCardTexts();
    }

    PlainUnit& holder(const std::string& tag, glm::vec3 at, Drawn drawn, const UnitRecipe& recipe = kMeleeRecipe)
    {
        GameObject& object = world().createObject(tag + "_holder_" + std::to_string(++holders_));
        object.transform().setPosition(at);
        object.add<RecordingLook>(drawn == Drawn::Skeleton);
        object.add<BoxCollider>();
        auto& unit = object.add<PlainUnit>(recipe);
        object.setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        unit.InitHpBar(object);
        return unit;
    }

    /// The card of the catalogue at a level, attached as a fight set-up does.
    static SkillBase* attachCard(HeroBase& unit, std::string_view cardName, int level, bool super = false)
    {
        auto card = findCardModel(cardName)->ToSkillCard(level);
        card->isSuper = super;
        return unit.AddPrefabsSkill(*card);
    }

    /// A fresh field for the next case of a table.
    void resetField()
    {
        world().clear();
        world().startEmptyScene();
        registry = {};
        registry.isCanFight = true;
        world().createObject("paths").add<PathTicker>(pathfinder);
    }

    /// Every unit still in the registry stands at a real place and is free once its skills are over.
    void expectAllUnitsFree()
    {
        for (GameObject* object : allUnits())
            expectFree(*registry.GetHeroBase(object), "");
    }

    std::vector<GameObject*> allUnits() const
    {
        std::vector<GameObject*> units = registry.getP1LiveList();
        for (GameObject* object : registry.getP2LiveList())
            units.push_back(object);
        return units;
    }

    /// Copies of the template still in the scene.
    static int copiesOf(std::string_view templatePath)
    {
        const std::string name = std::string(templatePath.substr(templatePath.rfind('/') + 1)) + "(Clone)";
        int count = 0;
        for (const auto& root : world().scene().roots())
            if (root->name() == name && !root->isDestroyPending())
                ++count;
        return count;
    }

private:
    int holders_ = 0;
};

} // namespace zorvak::testing
