/*
 * Checks the hero collection page against a record with three owned heroes and one that is ready
 * to unlock. The set-up installs the record, gives the manager a row template and a container,
 * then refreshes and steps the world, so each test starts from finished rows. Every later refresh
 * needs a step too before the rows are read. The refresh also writes the collection bonus into the
 * shared fight context.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/heroes/hero_level_up.h"
#include "game/menu/heroes/tu_jian_manage.h"
#include "game/units/common/fight_context.h"

#include <vector>

namespace zorvak {
namespace {

constexpr std::string_view kRow = "test/collection row";

// Registered during static initialisation, before any test runs; the manager creates its rows by
// this name.
const TemplateRegistration kRowTemplate{std::string(kRow), [](GameObject& root) { root.add<TuJianHeroItem>(); }};

class CollectionTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        PlayerData record = newStartRecord();
        // Listed out of order on purpose, so that the order of the rows shows sorting and not the
        // order of the record.
        record.HeroNames = {"Hero_008", "Hero_001", "Hero_003"};
        record.heroDataList = {{.HeroCode = "Hero_001", .Lv = 3},
                               {.HeroCode = "Hero_003", .Lv = 2},
                               {.HeroCode = "Hero_008", .Lv = 4},
                               {.HeroCode = "Hero_005", .Lv = 0, .碎片Count = 10}};
        // Must be in place before the refresh, which reads the record through GameMan.
        GameMan::Instance().playData = std::make_shared<PlayerData>(record);
        GameObject& root = world().createObject("collection");
        rows = &world().createObject("rows", &root);
        collection = &root.add<TuJianManage>();
        collection->panel_hero_itemList = rows;
        collection->pref_heroItem = std::string(kRow);
        collection->Pub_RefAllHero();
        world().step();
    }

    void TearDown() override
    {
        // The fight context outlives the world, so a bonus left here would leak into the next
        // test.
        fightContext() = {};
        CoreTest::TearDown();
    }

    std::vector<TuJianHeroItem*> shownRows() const
    {
        std::vector<TuJianHeroItem*> shown;
        // Rows waiting for destruction are not filtered out, so a world step must come between a
        // refresh and this call.
        for (const auto& row : rows->children())
            shown.push_back(row->get<TuJianHeroItem>());
        return shown;
    }

    GameObject* rows = nullptr;
    TuJianManage* collection = nullptr;
};

TEST_F(CollectionTest, OwnedHeroesComeFirstAndGiveTheBonusOnce)
{
    const auto shown = shownRows();
    ASSERT_EQ(shown.size(), GameMan::Instance().list_英雄图鉴heroModel.size());
    EXPECT_EQ(shown[0]->heroModel->HeroName, "Hero_001");
    EXPECT_EQ(shown[1]->heroModel->HeroName, "Hero_003");
    EXPECT_EQ(shown[2]->heroModel->HeroName, "Hero_008");
    EXPECT_TRUE(shown[2]->isHave);
    EXPECT_FALSE(shown[3]->isHave);
    EXPECT_EQ(collection->英雄数量str, "16/3");
    // Opening again recomputes the bonus from nothing.
    collection->Pub_RefAllHero();
    world().step();
    const HeroGloAdd& bonus = fightContext().heroGloAdd;
    EXPECT_FLOAT_EQ(bonus.全局物理抵抗, 0.3f);
    EXPECT_EQ(bonus.全局生命, 20);
    EXPECT_EQ(bonus.全局攻击, 4);
    EXPECT_EQ(bonus.全局魔法抵抗, 0);
}

TEST_F(CollectionTest, TenShardsMarkAHeroThatTheirLevelUnlocks)
{
    TuJianHeroItem* unlockable = nullptr;
    TuJianHeroItem* unknown = nullptr;
    // Found by name, because the test fixes no position for heroes that are not owned.
    for (TuJianHeroItem* row : shownRows()) {
        if (row->heroModel->HeroName == "Hero_005")
            unlockable = row;
        if (row->heroModel->HeroName == "Hero_006")
            unknown = row;
    }
    ASSERT_TRUE(unlockable && unknown);
    EXPECT_TRUE(unlockable->isNew);
    // This hero has no entry in the record at all, so the row's data pointer is null and must be
    // checked before use.
    EXPECT_EQ(unknown->hd, nullptr);
    EXPECT_FALSE(unknown->isNew);
    PlayerData& record = GameMan::Instance().record();
    // The purchase changes only the record; the page and the bonus follow at the next refresh.
    // Level 1 turns 16/3 into 16/4 and adds 0.1 magic resistance.
    ASSERT_EQ(buyHeroLevel(record, *unlockable->hd), LevelUpAnswer::Raised);
    collection->Pub_RefAllHero();
    world().step();
    EXPECT_EQ(collection->英雄数量str, "16/4");
    EXPECT_FLOAT_EQ(fightContext().heroGloAdd.全局魔法抵抗, 0.1f);
}

} // namespace
} // namespace zorvak
