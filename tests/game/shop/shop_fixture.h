#pragma once

// The ladder shop scene loaded for a round of a match set up in the game state, with functions that read the cards of
// its containers the way a player sees them: "火焰冲击:2,刚毅:1".

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/shop/card/card.h"
#include "game/shop/ladder/shop_manage_v0.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zorvak {

class ShopTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.playData->guideInfo.isShowShopUIGuide = true;
        game.InitNewFight();
        game.InitBattleData(StagePlayerData{});
        game.playType = PlayType::对战模式;
        CardShop::sceneLoadHook = [this](std::string_view name) { loads.emplace_back(name); };
    }

    void TearDown() override
    {
        CardShop::sceneLoadHook = nullptr;
        CoreTest::TearDown();
    }

    /// Cards written "火焰冲击:2,刚毅:1".
    static std::vector<std::shared_ptr<SkillCard>> cards(std::string_view text)
    {
        std::vector<std::shared_ptr<SkillCard>> made;
        std::size_t begin = 0;
        while (begin < text.size()) {
            std::size_t end = text.find(',', begin);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view entry = text.substr(begin, end - begin);
            const std::size_t colon = entry.find(':');
            const std::string name(entry.substr(0, colon));
            const int level = std::stoi(std::string(entry.substr(colon + 1)));
            if (auto model = GameMan::Instance().cardModel_dic.find(name)) {
                made.push_back(model->ToSkillCard(level));
            } else {
                // A card the catalogue does not deal (贪婪), as an older record could still hold it.
                auto card = std::make_shared<SkillCard>();
                card->CardID = fmt::format("{}-{}", name, ++madeCards_);
                card->CardName = card->SkillName = name;
                card->CardLv = level;
                made.push_back(card);
            }
            begin = end + 1;
        }
        return made;
    }

    /// Opens the shop at a round without a hero choice (4, 6, 8, 9 or 10), with heroes holding these cards.
    ShopManageV0& openRound(int round, const std::vector<std::string>& heroCards, std::string_view box = {},
                            float coins = 0)
    {
        GameMan& game = GameMan::Instance();
        game.curSmallStageIndex = round - 1;
        game.HeroList.clear();
        game.setShopCoin(coins);
        const char* heroes[] = {"Hero_001", "Hero_002", "Hero_003", "Hero_004", "Hero_005"};
        for (std::size_t i = 0; i < heroCards.size(); ++i) {
            auto hero = game.heroModel_dic.find(heroes[i])->Clone();
            hero->HeroSkillList = cards(heroCards[i]);
            game.HeroList.push_back(hero);
        }
        game.skillBoxCards = cards(box);
        EXPECT_TRUE(world().loadSceneNow("3Shop"));
        world().step();
        ShopManageV0* shop = ShopManageV0::instance();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }

    static std::string cardsOf(const GameObject& container)
    {
        std::string text;
        for (const auto& [object, card] : cardsIn(container))
            text += fmt::format("{}{}:{}", text.empty() ? "" : ",", card->SkillName, card->CardLv);
        return text;
    }

    static std::string storage() { return cardsOf(*ShopManageV0::instance()->mySkillBG); }
    static std::string hero(int panel)
    {
        return cardsOf(*ShopManageV0::instance()->heroBG[static_cast<std::size_t>(panel - 1)]);
    }

    /// The card object of that name and level in a container.
    static GameObject& cardIn(const GameObject& container, std::string_view name, int level = 0)
    {
        for (const auto& [object, card] : cardsIn(container))
            if (card->SkillName == name && (level == 0 || card->CardLv == level))
                return *object;
        ADD_FAILURE() << "no card " << name;
        throw std::runtime_error("no such card");
    }

    static float coins() { return GameMan::Instance().shopCoin(); }

    std::vector<std::string> loads;

private:
    static inline int madeCards_ = 0;
};

} // namespace zorvak
