/*
 * Maps a passive card to a class name and a class name to a new skill object. Registration objects
 * fill a map of makers, `passiveClassOf` picks the name from fixed tables, and `makePassiveSkill`
 * calls the maker stored under it. A class must be registered before it is asked for, or the
 * answer is null.
 */
#include "game/units/skill/passive_skills.h"

#include <array>
#include <map>
#include <string>

namespace zorvak {
namespace {

std::map<std::string, PassiveSkillMaker, std::less<>>& makers()
{
    // A local static is built on first use, so a registration made during static initialisation of
    // another source file finds the map ready. `std::less<>` lets `find` take a string_view
    // without building a string.
    static std::map<std::string, PassiveSkillMaker, std::less<>> registered;
    return registered;
}

struct CardClass {
    std::string_view skillName;
    std::string_view className;
};

/// Passive-attribute cards, tested in this order.
constexpr std::array kAttributeClasses{
    CardClass{.skillName = "热烈", .className = "Skill_BD_ReLie"},
    CardClass{.skillName = "吸血剑", .className = "Skill_BD_XiXueJian"},
    CardClass{.skillName = "刚毅", .className = "Skill_BD_GangYi"},
    CardClass{.skillName = "嗜血", .className = "Skill_BD_ShiXue"},
    CardClass{.skillName = "冷却", .className = "Skill_BD_LengQue"},
    CardClass{.skillName = "贪婪", .className = "Skill_BD_TanLan"},
    CardClass{.skillName = "融合_嗜血反击", .className = "Skill_RH_XiXue_FanJi"},
    CardClass{.skillName = "融合_刚毅反击", .className = "Skill_RH_GangYi_FanJi"},
    CardClass{.skillName = "融合_头盔护盾", .className = "Skill_RH_Touk_HuDun"},
    CardClass{.skillName = "魔药", .className = "Skill_MoYao"},
    CardClass{.skillName = "毛皮帽", .className = "Skill_BD_MaoPiMao"},
    CardClass{.skillName = "精钢头盔", .className = "Skill_BD_HeiTieTou"},
    CardClass{.skillName = "魔法盾", .className = "Skill_BD_MoFaDun"},
};
constexpr std::string_view kAttributeFallback = "Skill_MoYao";

// Entry 0 is addressed by index in `passiveClassOf`, so it must stay first.
constexpr std::array kProcClasses{
    CardClass{.skillName = "晕锤", .className = "Skill_BD_YunChui"},
    CardClass{.skillName = "白牛击退", .className = "Skill_BD_YunChui2"},
};

} // namespace

PassiveSkillRegistration::PassiveSkillRegistration(std::string_view className, PassiveSkillMaker maker)
{
    // Registering a name again replaces the earlier maker.
    makers()[std::string(className)] = std::move(maker);
}

std::unique_ptr<SkillBase> makePassiveSkill(std::string_view className)
{
    auto found = makers().find(className);
    return found == makers().end() ? nullptr : found->second();
}

std::string_view passiveClassOf(std::string_view skillName, SkillActionType actionType)
{
    // The stun hammer is a proc skill whichever passive type its card carries.
    if (skillName == kProcClasses[0].skillName)
        return kProcClasses[0].className;
    if (actionType == SkillActionType::被动释放) {
        for (const CardClass& entry : kProcClasses)
            if (entry.skillName == skillName)
                return entry.className;
        // An unlisted proc card adds no skill, while an unlisted card of another action type gets
        // the fallback below. So "白牛击退" gives Skill_BD_YunChui2 under 被动释放, but Skill_MoYao under
        // any other type.
        return {};
    }
    for (const CardClass& entry : kAttributeClasses)
        if (entry.skillName == skillName)
            return entry.className;
    return kAttributeFallback;
}

} // namespace zorvak
