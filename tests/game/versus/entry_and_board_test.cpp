// The tournament entry and the question board against a stand-in server: tickets bought, spent and given back, the
// field the search builds, and questions sent, refused and kept.

#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/versus/protocol/game_server_client.h"
#include "game/versus/questions/qa_manage.h"
#include "game/versus/tournament/jbs_manager.h"
#include "game/versus/tournament/scene_find_jbs_battle.h"
#include "platform/json_record.h"
#include "support/loopback_server.h"

#include <fmt/format.h>

#include <atomic>

namespace zorvak {
namespace {

// Builds the server's answer to a search as a JSON array, with IDs counting from 1 and scores from
// 1000. Two names A and B give ID 1 with score 1000 and ID 2 with score 1001. Names go in
// unescaped, so they must not contain quotes or backslashes.
std::string fieldOf(const std::vector<std::string>& names)
{
    std::string list = "[";
    for (std::size_t k = 0; k < names.size(); ++k)
        list += fmt::format(R"({}{{"ID":{},"UserName":"{}","Score":{},"Json":"[]"}})", k == 0 ? "" : ",", k + 1,
                            names[k], 1000 + k);
    return list + "]";
}

// Runs a scene against a loopback HTTP server whose answers a test sets through reply. The scenes
// get their clients from static hooks, which SetUp points at this server and TearDown clears.
// Tests press the buttons by calling their methods and then read the player record, the widgets,
// the request count and the recorded scene loads.
class ServerSceneTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        // The handler looks up reply at each request, so a test can change the answers halfway
        // through without starting a new server.
        server = std::make_unique<LoopbackServer>([this](const LoopbackServer::Request& request) {
            ++asked;
            return reply(request);
        });
        const std::string address = server->url("");
        // The address is captured by value and each call builds a fresh client, so the scenes do
        // not share a link.
        const auto client = [address] { return GameServerClient(std::make_shared<HttpServerLink>(address)); };
        Scene_FindJBSBattle::clientSource = client;
        QAManage::clientSource = client;
        Scene_FindJBSBattle::sceneLoadHook = [this](std::string_view name) { loads.emplace_back(name); };
    }

    void TearDown() override
    {
        // The hooks are static and outlive the test. The scene load hook captures this, so leaving
        // it set would let a later test call into a destroyed object.
        Scene_FindJBSBattle::clientSource = nullptr;
        Scene_FindJBSBattle::sceneLoadHook = nullptr;
        QAManage::clientSource = nullptr;
        // The handler uses members of this object, among them asked, which is declared after
        // server and would be destroyed before it. Resetting here ends the server while they all
        // still exist.
        server.reset();
        CoreTest::TearDown();
    }

    static void stepSeconds(float seconds)
    {
        // Counts 60 frames to the second and drops any fraction, so 2.5 s is 150 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            world().step();
    }

    static PlayerData& player() { return *GameMan::Instance().playData; }

    // Until a test replaces it, any request is answered with success and an empty list.
    std::function<LoopbackServer::Reply(const LoopbackServer::Request&)> reply = [](const auto&) {
        return LoopbackServer::Reply{200, "[]"};
    };
    std::unique_ptr<LoopbackServer> server;
    // Atomic because the server's handler may count on another thread while the test reads the
    // number.
    std::atomic<int> asked = 0;
    std::vector<std::string> loads;
};

using EntryTest = ServerSceneTest;

// Loads the entry scene anew and steps it once before handing out its instance, so a test that
// loops starts from a fresh scene each time round.
Scene_FindJBSBattle& openEntry()
{
    EXPECT_TRUE(world().loadSceneNow("2FindBattle JBS"));
    world().step();
    return *Scene_FindJBSBattle::instance();
}

TEST_F(EntryTest, TicketsCostThirtyGoldWithOneToSpareAndNoTicketOpensTheTicketShop)
{
    player().JBSTicketCount = 0;
    // Exactly 30 gold is refused, as a purchase must leave at least one piece. With 31 it goes
    // through and leaves 1.
    player().gold = 30;
    Scene_FindJBSBattle& entry = openEntry();
    entry.Btn_BuyTicket();
    EXPECT_EQ(player().JBSTicketCount, 0);
    // With no ticket the search does not start: the ticket panel opens and the first button stays.
    entry.Btn_Find();
    EXPECT_TRUE(entry.panel_门票->activeSelf());
    EXPECT_TRUE(entry.btn1->activeSelf());
    player().gold = 31;
    entry.Btn_BuyTicket();
    EXPECT_EQ(player().JBSTicketCount, 1);
    EXPECT_EQ(player().gold, 1);
    EXPECT_EQ(entry.Text_JBSTicket->text, "1");
}

TEST_F(EntryTest, ASearchThatGetsNoAnswerGivesTheTicketBack)
{
    // One failure is an error status, the other a success whose body cannot be parsed. Both must
    // count as no answer.
    const std::vector<LoopbackServer::Reply> failures = {{500, "down"}, {200, "not json"}};
    for (const LoopbackServer::Reply& failure : failures) {
        reply = [failure](const auto& request) {
            // Just the search request fails. Other requests still succeed, so the refund can be
            // traced to the missing field.
            return request.query.at("a") == "GetJBSData" ? failure : LoopbackServer::Reply{200, "1"};
        };
        player().JBSTicketCount = 2;
        Scene_FindJBSBattle& entry = openEntry();
        entry.Btn_Find();
        stepSeconds(3);
        // Pressing search takes a ticket at once, so a count of 2 here means that it was taken and
        // returned, or that none was lost on the way.
        EXPECT_EQ(player().JBSTicketCount, 2) << failure.body;
        EXPECT_TRUE(entry.btn1->activeSelf()) << failure.body;
        EXPECT_FALSE(entry.btn2->activeSelf()) << failure.body;
        entry.Btn_Start();
        EXPECT_TRUE(loads.empty()) << "the start button waits for a field";
    }
}

TEST_F(EntryTest, AFieldTakesTheFirstSevenRenamesADoubleAndListsFourAndFour)
{
    reply = [](const auto& request) {
        return LoopbackServer::Reply{200, request.query.at("a") == "GetJBSData"
                                              ? fieldOf({"A", "A", "B", "C", "D", "E", "F", "G", "H", "I"})
                                              : "1"};
    };
    player().JBSTicketCount = 1;
    Scene_FindJBSBattle& entry = openEntry();
    entry.Btn_Find();
    // The ticket is gone and the second button is up before any step, while the answer is still to
    // come.
    EXPECT_EQ(player().JBSTicketCount, 0);
    EXPECT_TRUE(entry.btn2->activeSelf());
    stepSeconds(2.5f);
    ASSERT_TRUE(entry.isFindOpponent);
    const auto& field = JBSManager::Instance().playerDataList;
    ASSERT_EQ(field.size(), 7u);
    EXPECT_NE(field[1]->ladder.UserName, "A");
    EXPECT_EQ(field[6]->ladder.UserName, "F");
    EXPECT_EQ(entry.itemList1->childCount(), 4u);
    EXPECT_EQ(entry.itemList2->childCount(), 4u);
    EXPECT_EQ(entry.text_startBtn->text, "开始战斗");
    entry.Btn_Start();
    EXPECT_EQ(loads, (std::vector<std::string>{"3Shop_JBS"}));
}

TEST_F(EntryTest, AnEmptyFieldLeavesThePlayerAlone)
{
    player().JBSTicketCount = 1;
    Scene_FindJBSBattle& entry = openEntry();
    entry.Btn_Find();
    // The default reply is an empty list. That is a valid answer and not a failure: the search
    // counts as finished and the player is the one entry in the first list.
    stepSeconds(2.5f);
    EXPECT_TRUE(entry.isFindOpponent);
    EXPECT_TRUE(JBSManager::Instance().playerDataList.empty());
    EXPECT_EQ(entry.itemList1->childCount(), 1u);
}

using BoardTest = ServerSceneTest;

QAManage& openBoard()
{
    // For a root not named Canvas the condition yields null and the loop goes on. If no board
    // turns up the throw fails the test with a clear message, where returning a null reference
    // would crash it.
    for (const auto& root : world().scene().roots())
        if (GameObject* sheet = root->name() == "Canvas" ? root->find("board") : nullptr)
            return *sheet->get<QAManage>();
    throw std::runtime_error("no question board");
}

TEST_F(BoardTest, AQuestionTheServerDoesNotTakeStaysTypedAndItsPanelOpen)
{
    struct Case {
        LoopbackServer::Reply answer;
        bool taken;
    };
    // The status decides, not the body: an empty answer with 200 counts as taken, and the text
    // with 500 does not.
    const Case cases[] = {{{500, "down"}, false}, {{200, ""}, true}, {{200, "12"}, true}};
    for (const Case& c : cases) {
        reply = [c](const auto& request) {
            return request.query.at("a") == "AddQandA" ? c.answer : LoopbackServer::Reply{200, "[]"};
        };
        EXPECT_TRUE(world().loadSceneNow("2QandAList"));
        world().step();
        QAManage& board = openBoard();
        board.Btn_ShowPanelAdd();
        board.input_发帖内容->setText(" 怎么买门票? ");
        // The checks follow without a step in between, so the call must have dealt with the
        // server's answer by the time it returns.
        board.Btn_CreateQA();
        EXPECT_EQ(board.canvas_发帖->activeSelf(), !c.taken) << c.answer.status << c.answer.body;
        EXPECT_EQ(board.input_发帖内容->text().empty(), c.taken) << c.answer.status << c.answer.body;
    }
}

TEST_F(BoardTest, AGoldCodeWithBlanksPaysAndSendsNothingButInsideAQuestionItIsSent)
{
    ASSERT_TRUE(world().loadSceneNow("2QandAList"));
    world().step();
    QAManage& board = openBoard();
    const int before = player().gold;
    // Taken once the board is open, so that requests made while opening it are not counted against
    // the code.
    const int requests = asked;
    board.Btn_ShowPanelAdd();
    // The code is wrapped in ideographic spaces, a plain space and a line break, and must be
    // recognised once these are trimmed off both ends.
    board.input_发帖内容->setText("\u3000 725银叶\n\u3000");
    board.Btn_CreateQA();
    EXPECT_EQ(player().gold, before + QAManage::kCodeGold);
    EXPECT_EQ(asked, requests);
    EXPECT_TRUE(board.canvas_发帖->activeSelf());
    // Text that is blank after trimming sends nothing either, so the request count still matches.
    board.input_发帖内容->setText(" \u3000\t ");
    board.Btn_CreateQA();
    EXPECT_EQ(asked, requests);
    // Here the code is merely the start of a longer text. It is sent as a question, and the gold
    // stays at the one payment from before.
    board.input_发帖内容->setText("725银叶是什么");
    board.Btn_CreateQA();
    EXPECT_EQ(player().gold, before + QAManage::kCodeGold);
    EXPECT_GT(asked, requests);
}

TEST_F(BoardTest, TheBoardListsTheQuestionsItGetsAndSaysSoWhenThereAreNone)
{
    reply = [](const auto&) {
        // The question carries markup on purpose. The row must show the tags as plain characters
        // with rich off, so that what players write cannot format the board.
        return LoopbackServer::Reply{200, R"([{"ID":1,"Questions":"<b>问</b>","Answers":"答"}])"};
    };
    ASSERT_TRUE(world().loadSceneNow("2QandAList"));
    world().step();
    QAManage& board = openBoard();
    ASSERT_EQ(board.bg_itemList->childCount(), 1u);
    const QAItem* row = board.bg_itemList->child(0).get<QAItem>();
    EXPECT_EQ(row->问题->text, "<b>问</b>");
    EXPECT_FALSE(row->问题->rich);
    EXPECT_FALSE(board.emptyNote->activeSelf());

    // After a failed refresh the board shows its empty note, the same one that must be hidden
    // while there are questions.
    reply = [](const auto&) { return LoopbackServer::Reply{500, ""}; };
    board.RefreshList();
    world().step();
    EXPECT_TRUE(board.emptyNote->activeSelf());
}

} // namespace
} // namespace zorvak
