/*
 * Reads card texts and types from a throwaway skill object and hands that reader to the catalogue
 * as a callback.
 */
#include "game/skills/frame/card_text_source.h"

#include "game/skills/frame/skill_classes.h"

namespace zorvak {

std::optional<CardTexts> skillCardTexts(std::string_view className)
{
    std::unique_ptr<SkillBase> prototype = makeSkillClass(className);
    // An unregistered name gives nullopt, which stays distinct from a class whose texts are empty.
    if (!prototype)
        return std::nullopt;
    return CardTexts{
        .lv0Info = prototype->InfoLV0(),
        .lv1Info = prototype->InfoLV1(),
        .lv2Info = prototype->InfoLV2(),
        .lv3Info = prototype->InfoLV3(),
        .skillActionType = prototype->skillActionType,
        .skillDemageType = prototype->skillDemageType,
    };
}

void fillSkillCardTexts()
{
    fillCardTexts(skillCardTexts);
}

} // namespace zorvak
