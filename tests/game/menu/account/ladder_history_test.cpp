/*
 * Feeds prepared match results to a history row and to the history list, and checks what reaches
 * the screen parts. Names leave a row through callbacks, which are replaced by lambdas that write
 * to test data, while portraits are real image objects in the test world. The list panel takes its
 * results from the shared GameMan and obtains its rows through addRow, after clearRows has emptied
 * the old ones.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/menu/account/ladder_history_rows.h"

namespace zorvak {
namespace {

// Holds what a row last reported for one side. An empty name means that the callback was never
// called.
struct SideShown {
    std::string name;
    bool opponent = false;
    bool won = false;
};

class LadderHistoryTest : public CoreTest {
protected:
    // The callbacks keep references to left and right, so both must live as long as the row is
    // used. Portraits are created for the left side only.
    ItemLadderHis& makeRow(SideShown& left, SideShown& right, int portraits = 5)
    {
        GameObject& object = world().createObject("row");
        auto& row = object.add<ItemLadderHis>();
        row.text_leftUserName = [&left](std::string_view name, bool opponent, bool won) {
            left = {std::string(name), opponent, won};
        };
        row.text_rightUserName = [&right](std::string_view name, bool opponent, bool won) {
            right = {std::string(name), opponent, won};
        };
        for (int i = 0; i < portraits; ++i)
            row.leftHeroList.push_back(world().createObject("portrait", &object).add<Image>());
        return row;
    }

    static LadderResult match(int result, const char* myPos)
    {
        LadderResult entry;
        entry.myName = "我";
        entry.enemyName = "<b>对手</b>";
        entry.gameResult = result;
        entry.myPos = myPos;
        // Seven names meet at most five portraits in these tests, so those at index 5 and 6 have
        // no place. The second name is in no catalogue, to show what an unknown hero does.
        for (const char* hero : {"Hero_001", "没有的英雄", "Hero_002", "Hero_003", "Hero_004", "Hero_005", "Hero_001"})
            entry.myData.curHeroList.push_back({.heroName = hero});
        return entry;
    }
};

TEST_F(LadderHistoryTest, OnlyAWinShowsThePlayerAsWinnerOnTheSideTheyFoughtOn)
{
    struct Case {
        int result;
        const char* myPos;
        bool playerOnLeft;
        bool playerWon;
    };
    // Only the result 1 counts as a win. The value 100 is there to show that a positive number is
    // not enough.
    constexpr Case kCases[] = {{1, "左", true, true}, {-1, "左", true, false}, {100, "右", false, false}};
    for (const Case& c : kCases) {
        SideShown left;
        SideShown right;
        makeRow(left, right).Setup(match(c.result, c.myPos));
        const SideShown& player = c.playerOnLeft ? left : right;
        const SideShown& opponent = c.playerOnLeft ? right : left;
        EXPECT_EQ(player.name, "我");
        EXPECT_FALSE(player.opponent);
        EXPECT_EQ(player.won, c.playerWon) << c.result;
        // The opponent's name is shown as it came, never read as markup.
        EXPECT_EQ(opponent.name, "<b>对手</b>");
        EXPECT_TRUE(opponent.opponent);
        // The opponent's mark is the inverse of the player's, so exactly one side appears as the
        // winner.
        EXPECT_EQ(opponent.won, !c.playerWon) << c.result;
    }
}

TEST_F(LadderHistoryTest, PortraitsShowTheKnownHeroesUpToTheirCount)
{
    SideShown left;
    SideShown right;
    // Portraits are matched to heroes by index: an unknown hero switches its own portrait off, and
    // the heroes after it do not move up.
    ItemLadderHis& row = makeRow(left, right, 5);
    row.Setup(match(1, "左"));
    std::vector<bool> shown;
    for (const Ref<Image>& portrait : row.leftHeroList)
        shown.push_back(portrait->object().activeSelf());
    // The second hero is unknown: its place stays empty, and the seventh has no portrait left.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(row.leftHeroList[0]->picture, GameMan::Instance().heroModel_dic.find("Hero_001")->IconPath);
}

TEST_F(LadderHistoryTest, TheListShowsTheNewestNine)
{
    auto history = std::make_shared<LadderHis>();
    // The panel takes entries from the front, so history is kept newest first: of the entries 0 to
    // 11, it shows 0 to 8 and leaves out the last three.
    for (int i = 0; i < 12; ++i) {
        LadderResult entry = match(1, "左");
        entry.enemyName = "对手" + std::to_string(i);
        history->list.push_back(entry);
    }
    GameMan::Instance().ladderHis = history;
    auto& panel = world().createObject("list").add<Panel_ladderHis>();
    std::vector<std::string> rows;
    // Held by pointer because rows keep references to these objects. In a plain vector of values,
    // the next push_back could move them and leave those references dangling.
    std::vector<std::unique_ptr<SideShown>> sides;
    panel.clearRows = [&rows] { rows.clear(); };
    panel.addRow = [&]() -> ItemLadderHis* {
        sides.push_back(std::make_unique<SideShown>());
        SideShown& mine = *sides.back();
        sides.push_back(std::make_unique<SideShown>());
        auto& row = makeRow(mine, *sides.back(), 0);
        // Replaces the callback set by makeRow. The player fought on the left in these matches, so
        // the right side carries the opponent's name.
        row.text_rightUserName = [&rows](std::string_view name, bool, bool) { rows.emplace_back(name); };
        return &row;
    };
    panel.Setup();
    // The second call shows that rows are cleared before they are filled; without that, 18 would
    // be counted.
    panel.Setup();
    ASSERT_EQ(rows.size(), 9U);
    EXPECT_EQ(rows.front(), "对手0");
    EXPECT_EQ(rows.back(), "对手8");
}

} // namespace
} // namespace zorvak
