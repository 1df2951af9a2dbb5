#include "game/core/state/game_manager_base.h"

#include "game/core/catalogue/card_catalogue.h"

#include <array>
#include <utility>

namespace zorvak {

namespace {

// Display names that older records and replays still carry for fusion cards.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kCardAliases = {{
    {"嘲讽反击", "融合_嘲讽反击"},
    {"飞刀陷阱", "融合_飞刀陷阱"},
    {"燃烧火焰击", "融合_燃烧火焰击"},
    {"刚毅反击", "融合_刚毅反击"},
}};

std::string_view resolvedAlias(std::string_view name)
{
    for (const auto& [alias, card] : kCardAliases)
        if (alias == name)
            return card;
    return name;
}

} // namespace

GameManagerBase::CardModel GameManagerBase::GetValue_cardModel_dic(std::optional<std::string_view> name) const
{
    if (!name)
        return nullptr;
    const std::string_view mapped = resolvedAlias(*name);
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
