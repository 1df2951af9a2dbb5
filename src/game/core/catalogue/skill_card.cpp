#include "game/core/catalogue/skill_card.h"

#include "platform/crypto.h"
#include "platform/random.h"

namespace zorvak {

std::shared_ptr<SkillCard> SkillCardModel::ToSkillCard() const
{
    return ToSkillCard(CardLv);
}

std::shared_ptr<SkillCard> SkillCardModel::ToSkillCard(int cardLv) const
{
    auto card = std::make_shared<SkillCard>();
    card->CardID = newGuidText(rng());
    card->CardName = SkillName;
    card->CardNickName = CardNickName;
    card->IconPath = IconPath;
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
