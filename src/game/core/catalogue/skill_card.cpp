/*
 * Builds cards and card templates by copying texts and types field by field. A card comes either
 * straight from given texts or from a template through `ToSkillCard`; in both cases it owns its
 * strings and keeps no link to its source.
 */
#include "game/core/catalogue/skill_card.h"

#include "platform/crypto.h"
#include "platform/random.h"

namespace zorvak {

std::shared_ptr<SkillCard> SkillCard::CreateSkillCardModel(std::string name, std::string iconPath,
                                                           std::string description, std::string prefabPath,
                                                           SkillActionType actionType, DemageType demageType)
{
    auto card = std::make_shared<SkillCard>();
    card->CardID = newGuidText(rng());
    // `name` is copied before the next line moves it away; in the other order `CardName` would
    // read a moved-from string.
    card->CardName = name;
    card->SkillName = std::move(name);
    card->IconPath = std::move(iconPath);
    card->CardDescription = std::move(description);
    card->PrefabPath = std::move(prefabPath);
    card->skillActionType = actionType;
    card->skillDemageType = demageType;
    return card;
}

SkillCardModel SkillCardModel::CreateSkillCardModel(std::string skillName, std::string nickName, float price,
                                                    std::string iconPath, const CardTexts& skill,
                                                    std::string prefabPath)
{
    SkillCardModel model;
    // Again the copy has to come before the move.
    model.CardName = skillName;
    model.SkillName = std::move(skillName);
    model.CardNickName = std::move(nickName);
    model.IconPath = std::move(iconPath);
    model.PrefabPath = std::move(prefabPath);
    model.CardPrice = price;
    // Matches the default `CardLv` of 1.
    model.CardDescription = skill.lv1Info;
    model.lv0Info = skill.lv0Info;
    model.lv1Info = skill.lv1Info;
    model.lv2Info = skill.lv2Info;
    model.lv3Info = skill.lv3Info;
    model.skillActionType = skill.skillActionType;
    model.skillDemageType = skill.skillDemageType;
    return model;
}

std::shared_ptr<SkillCard> SkillCardModel::ToSkillCard() const
{
    // Leaves all copying to the other overload, so a new card field has to be added in one place
    // only.
    return ToSkillCard(CardLv);
}

std::shared_ptr<SkillCard> SkillCardModel::ToSkillCard(int cardLv) const
{
    auto card = std::make_shared<SkillCard>();
    card->CardID = newGuidText(rng());
    card->CardName = SkillName;
    card->CardNickName = CardNickName;
    card->IconPath = IconPath;
    // The description is the level-1 text at every `cardLv`: a card made at level 3 has its own
    // text in `lv3Info`.
    card->CardDescription = lv1Info;
    card->SkillName = SkillName;
    card->PrefabPath = PrefabPath;
    card->CardLv = cardLv;
    card->skillActionType = skillActionType;
    card->skillDemageType = skillDemageType;
    card->CardPrice = CardPrice;
    card->lv0Info = lv0Info;
    card->lv1Info = lv1Info;
    card->lv2Info = lv2Info;
    card->lv3Info = lv3Info;
    card->lvUpMax = LvUpMax;
    return card;
}

} // namespace zorvak
