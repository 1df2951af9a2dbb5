#pragma once

// The one check that every skill fight ends with, whichever battlefield it ran on: a unit that no skill holds any
// more stands at a real place and carries nothing that only a running skill may leave on it.

#include "engine/scene/game_object.h"
#include "game/units/hero/hero_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace zorvak::testing {

/// `heldByTest`: the test itself keeps the unit still (`isStatic`), so that only the skill under test acts on it.
inline void expectFree(const HeroBase& unit, const std::string& context, bool heldByTest = false)
{
    const std::string who = context + " " + unit.object().name();
    const glm::vec3 at = unit.position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << who;
    if (!unit.isLive)
        return;
    EXPECT_EQ(unit.isStatic, heldByTest) << who << " still held";
    EXPECT_FALSE(unit.isSpellChannel) << who << " still channelling";
    EXPECT_FALSE(unit.is无敌) << who << " still invincible";
    EXPECT_TRUE(unit.IsBeFind) << who << " still unfindable";
    EXPECT_TRUE(unit.object().activeSelf()) << who << " still hidden";
    EXPECT_FALSE(unit.is控制免疫) << who << " still immune to control";
    EXPECT_EQ(unit.is晕眩免疫, unit.src晕眩免疫) << who << " stun immunity not restored";
}

} // namespace zorvak::testing
