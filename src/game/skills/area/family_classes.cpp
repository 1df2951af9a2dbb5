/*
 * Maps the class names of these three skill families to functions that build the matching skill.
 * One table, built on first use, feeds both public functions: one scans it for a name and runs
 * that row's maker, the other copies its names into a list once. A class without a row can be
 * neither made by name nor listed, so a new skill needs its header above and a row in the table.
 */
#include "game/skills/area/family_classes.h"

#include "game/skills/area/fire_ring.h"
#include "game/skills/area/ground_fissure.h"
#include "game/skills/area/ice_field.h"
#include "game/skills/area/lightning.h"
#include "game/skills/area/rat_tombstone.h"
#include "game/skills/area/shockwave.h"
#include "game/skills/movement/back_throw.h"
#include "game/skills/movement/charge.h"
#include "game/skills/movement/dash.h"
#include "game/skills/movement/flame_run.h"
#include "game/skills/movement/kick.h"
#include "game/skills/movement/sprint.h"
#include "game/skills/movement/vanishing_strikes.h"
#include "game/skills/trap/ground_traps.h"
#include "game/skills/trap/land_mines.h"

#include <functional>

namespace zorvak {
namespace {

struct ClassRow {
    // A view, not a copy: the rows fill it from string literals, which live as long as the
    // program.
    std::string_view name;
    std::function<std::unique_ptr<SkillBase>()> make;
};

template <class Skill>
ClassRow row(std::string_view name)
{
    // The lambda captures nothing, since the template parameter alone says what to build.
    return {name, [] { return std::make_unique<Skill>(); }};
}

const std::vector<ClassRow>& classRows()
{
    static const std::vector<ClassRow> rows{
        row<Skill_HuoQuan>("Skill_HuoQuan"),
        row<Skill_LeiJi>("Skill_LeiJi"),
        row<Skill_LeiJiFengBao>("Skill_LeiJiFengBao"),
        row<Skill_DiLieBo>("Skill_DiLieBo"),
        row<Skill_ZhenTui>("Skill_ZhenTui"),
        row<BingFengLiChang>("BingFengLiChang"),
        row<Skill_MuBei>("Skill_MuBei"),
        row<Skill_DiLei>("Skill_DiLei"),
        row<Skill_ShouPaoDiLei>("Skill_ShouPaoDiLei"),
        row<Skill_XianJin>("Skill_XianJin"),
        row<Skill_ChanRaoShuiWa>("Skill_ChanRaoShuiWa"),
        row<Skill_YeManChongZhuang>("Skill_YeManChongZhuang"),
        row<Skill_JuLiChongCi>("Skill_JuLiChongCi"),
        row<Skill_ZuQiuTi>("Skill_ZuQiuTi"),
        row<Skill_RanShaoLuJing>("Skill_RanShaoLuJing"),
        row<Skill_JiPao>("Skill_JiPao"),
        row<Skill_BeiShuai>("Skill_BeiShuai"),
        row<Skill_GunShi>("Skill_GunShi"),
        row<Skill_WuYingYiJi>("Skill_WuYingYiJi"),
    };
    return rows;
}

} // namespace

std::unique_ptr<SkillBase> makeAreaTrapMovementSkill(std::string_view className)
{
    for (const ClassRow& r : classRows()) {
        // The whole name must match, case included, and the first match wins, so a second row with
        // the same name would never be reached.
        if (r.name == className)
            return r.make();
    }
    return nullptr;
}

const std::vector<std::string_view>& areaTrapMovementClassNames()
{
    // Filled on the first call, in table order; callers may keep the reference, as the list is
    // static and does not change afterwards.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const ClassRow& r : classRows())
            all.push_back(r.name);
        return all;
    }();
    return names;
}

} // namespace zorvak
