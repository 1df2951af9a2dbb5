#include "game/core/state/game_manager_base.h"

#include "game/core/catalogue/card_catalogue.h"

namespace zorvak {

GameManagerBase::CardModel GameManagerBase::GetValue_cardModel_dic(std::optional<std::string_view> name) const
{
    if (!name)
        return nullptr;
    const std::string_view mapped = canonicalCardName(*name);
    if (CardModel model = cardModel_dic.find(mapped))
        return model;
    P2(std::string("卡牌找不到 ").append(mapped));
    return cardModel_dic.find(defaultCardName);
}

GameManagerBase::CardModel GameManagerBase::GetValue_CardModel_dic(std::string_view name) const
{
    if (CardModel model = cardModel_dic.find(name))
        return model;
    P2(std::string("找不到 cardname:").append(name));
    return cardModel_dic.find(defaultCardName);
}

} // namespace zorvak
