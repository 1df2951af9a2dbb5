#pragma once

// A unit's talent and its scope. A talent of scope 1 is a team talent: it is registered for the unit's side and
// reaches every unit of that side when it starts. The fight acts on a few talents only; the rest matter elsewhere
// or not at all.

namespace zorvak {

enum class TalentName {
    无 = 0,
    耐久光环 = 1,
    魔法天赋 = 2,
    死中求生 = 3,
    钢之铠甲 = 4,
    蛮力冲撞 = 5,
    圣甲虫之毒 = 6,
    魔法铠甲 = 7,
    血怒仇恨 = 8,
    钢铁意志 = 9,
    老板发财 = 10,
    项目奖金 = 11,
    吸血光环 = 12,
    嗜血 = 13,
    MAGA = 14,
};

struct HeroTalent {
    TalentName talentName = TalentName::无;
    int talentScope = 0;

    static HeroTalent Create(TalentName name, int scope) { return {.talentName = name, .talentScope = scope}; }
    bool isTeamTalent() const { return talentScope == 1; }
};

} // namespace zorvak
