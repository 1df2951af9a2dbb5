#pragma once

// What an offer card or a detail panel shows of a unit before it fights: the values that its template gives. They
// are read from a copy of the template made for the purpose, which never reaches its first frame.

#include "game/core/catalogue/hero_model.h"

#include <optional>
#include <string>

namespace zorvak {

struct UnitPreview {
    std::string HeroNickName;
    int HpMax = 0;
    float srcPhyResist = 0;
    float srcMagResist = 0;
    int damage = 0;
    float attackCD = 0;
    std::string HeroTag;
    std::string HeroShortMemo;
    std::string Memo;
};

/// The values at `level`, or as the template gives them when `level` is 0. Nothing when the model's template makes
/// no unit.
std::optional<UnitPreview> previewUnit(const HeroModel& model, int level = 0);

} // namespace zorvak
