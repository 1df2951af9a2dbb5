/*
 * Tests the detail panels and the card listing of the collection page, each built by hand with
 * only the labels it needs. The set-up installs a fresh record and a manager whose card and squad
 * rows share one container, so a new listing has to clear the former one. The level panels write
 * to the record held by GameMan, and their labels must follow each purchase. Row counts are read
 * after a world step. The last test fixes the colour markup that the skill detail relies on.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/catalogue/hero_model.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/heroes/hero_collection.h"
#include "game/menu/heroes/panel_hero_lv_up.h"
#include "game/menu/heroes/panel_tu_jian_group_show.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/menu/heroes/tu_jian_skill_item.h"
#include "game/shop/common/keyword_colours.h"
#include "game/shop/common/panel_tujian_skill_show.h"
#include "game/units/common/fight_context.h"

#include <vector>

namespace zorvak {
namespace {

constexpr std::string_view kCardRow = "test/collection card row";
constexpr std::string_view kSquadRow = "test/collection squad row";

// Both templates are registered before any test runs. The row component differs, which is why the
// manager is given a separate name for each.
const TemplateRegistration kCardRowTemplate{std::string(kCardRow),
                                            [](GameObject& root) { root.add<TuJianSkillItem>(); }};
const TemplateRegistration kSquadRowTemplate{std::string(kSquadRow),
                                             [](GameObject& root) { root.add<TuJianHeroItem>(); }};

class DetailPanelsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
        GameObject& root = world().createObject("collection");
        rows = &world().createObject("rows", &root);
        collection = &root.add<TuJianManage>();
        // The tests never fill this container themselves except through the manager, so rows found
        // in it show that a page was rebuilt.
        collection->panel_group_itemList = rows;
        collection->pref_groupItem = std::string(kCardRow);
        collection->pref_heroItem = std::string(kSquadRow);
        world().step();
    }

    void TearDown() override
    {
        // The fight context is shared between tests and is not part of the world, so it is reset
        // separately.
        fightContext() = {};
        CoreTest::TearDown();
    }

    Ref<Label> label(std::string_view name) { return &world().createObject(std::string(name)).add<Label>(); }

    /// The first squad of the catalogue, given a record at the level.
    CollectionEntry squadAt(int lv)
    {
        // The entry is a copy. Its data pointer is set after the push and points into the live
        // record, so a purchase through the panel is visible through the entry; adding more heroes
        // to the list could invalidate it.
        CollectionEntry squad = collectSquads(GameMan::Instance()).rows.front();
        PlayerData& record = GameMan::Instance().record();
        record.heroDataList.push_back({.HeroCode = squad.model->HeroName, .Lv = lv});
        squad.hd = &record.heroDataList.back();
        return squad;
    }

    GameObject* rows = nullptr;
    TuJianManage* collection = nullptr;
};

TEST_F(DetailPanelsTest, ASquadLevelCostsItsEnergyAndNothingWhenShort)
{
    CollectionEntry squad = squadAt(4);
    PlayerData& record = GameMan::Instance().record();
    // One short of the 338 that level 4 costs.
    record.energy = 337;
    auto& panel = world().createObject("squad detail").add<Panel_TuJianGroupShow>();
    panel.text_消耗经验text = label("cost");
    panel.text_英雄Lv = label("level");
    panel.Setup(squad.model, *squad.hd);
    // Energy held comes first, then the price, each in its own colour.
    EXPECT_EQ(panel.text_消耗经验text->text, "<color=#D37861>337</color>/<color=#665647>338</color>");
    panel.Btn_ClickLvUp();
    EXPECT_EQ(squad.hd->Lv, 4);
    EXPECT_EQ(record.energy, 337);
    EXPECT_TRUE(rows->children().empty()) << "a refused level rebuilds nothing";

    record.energy = 338;
    panel.Btn_ClickLvUp();
    // The level and the energy change on the click; the step lets the rebuilt rows settle before
    // they are counted.
    world().step();
    EXPECT_EQ(squad.hd->Lv, 5);
    EXPECT_EQ(record.energy, 0);
    EXPECT_EQ(panel.text_英雄Lv->text, "5");
    // Nothing is left of the 338, and the second number is already the price of leaving level 5.
    EXPECT_EQ(panel.text_消耗经验text->text, "<color=#D37861>0</color>/<color=#665647>506</color>");
    EXPECT_EQ(rows->children().size(), GameMan::Instance().footmanModel_dic.size()) << "the squad page is rebuilt";
}

TEST_F(DetailPanelsTest, TheOlderPanelBuysALevelWithEnergy)
{
    CollectionEntry squad = squadAt(1);
    PlayerData& record = GameMan::Instance().record();
    // Enough for one level only: 120 - 100 leaves 20, and the next level costs 150, so the second
    // click changes nothing.
    record.energy = 120;
    auto& panel = world().createObject("older level-up").add<Panel_HeroLvUp>();
    panel.text_energyInfo = label("energy");
    panel.text_Lv = label("level");
    panel.Setup(squad.model, *squad.hd);
    EXPECT_EQ(panel.text_Lv->text, "Lv1");
    // The label shows energy held and price side by side; it does not work out the difference.
    EXPECT_EQ(panel.text_energyInfo->text, "能量:  120 - 100");
    panel.Btn_ClickLvUp();
    EXPECT_EQ(squad.hd->Lv, 2);
    EXPECT_EQ(panel.text_energyInfo->text, "能量:  20 - 150");
    panel.Btn_ClickLvUp();
    EXPECT_EQ(squad.hd->Lv, 2);
    EXPECT_EQ(record.energy, 20);
}

TEST_F(DetailPanelsTest, EveryCardTemplateGetsARowOnTheSquadPage)
{
    collection->ShowAllSkill();
    // Listed twice with no step in between, so the rows of the first listing are replaced within
    // the same frame. Without that clean-up the count would be double.
    collection->ShowAllSkill();
    world().step();
    const auto cards = GameMan::Instance().cardModel_dic.records();
    ASSERT_EQ(rows->children().size(), cards.size()) << "a second listing replaces the first";
    // Rows follow the order of the catalogue and point to its own models, so position and identity
    // are checked together.
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(rows->children()[i]->get<TuJianSkillItem>()->skillModel, cards[i]);
}

// The keyword line comes from the card's skill template: a charge names its four keywords, a passive card has no
// template and a plain shot none.
TEST_F(DetailPanelsTest, TheSkillDetailColoursTheKeywordsOfTheCardsSkill)
{
    struct Case {
        const char* card;
        std::vector<std::string> keywords;
    };
    // One panel shows all three cards in turn. The charge comes first, so the empty lines expected
    // after it also prove that old keywords are cleared.
    const Case cases[] = {
        {.card = "野蛮冲撞", .keywords = {"冲撞", "持续", "倍伤", "晕眩"}},
        {.card = "热烈", .keywords = {}},
        {.card = "火焰冲击", .keywords = {}},
    };
    auto& detail = world().createObject("skill detail").add<Panel_TuJianSkillShow>();
    detail.text_keyword = label("text_KeyWord");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        const auto model = GameMan::Instance().GetValue_cardModel_dic(c.card);
        ASSERT_TRUE(model);
        detail.Setup(*model);
        // The expected text is built by the same function, so this checks which keywords are
        // chosen, not their colours.
        EXPECT_EQ(detail.text_keyword->text, KeyWordAutoColor(c.keywords));
    }
    world().step();
}

TEST(KeywordColoursTest, KnownKeywordsAreColouredAndEveryKeywordEndsInABlank)
{
    EXPECT_EQ(KeyWordAutoColor({"持续", "冲撞"}), "<color=#4A885E>持续</color> <color=#9A6350>冲撞</color> ");
    // One entry can hold several known words: each gets its own colour, with no blank between them
    // and one after the entry. A word without a colour is kept as plain text.
    EXPECT_EQ(KeyWordAutoColor({"持续晕眩", "飞行"}), "<color=#4A885E>持续</color><color=#958883>晕眩</color> 飞行 ");
    EXPECT_EQ(KeyWordAutoColor({}), "");
}

} // namespace
} // namespace zorvak
