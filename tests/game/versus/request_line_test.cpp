/*
 * Checks what the client puts on the wire by letting it call a loopback server and reading back
 * the request it received. A table pairs client calls with the exact target expected, covering key
 * order, percent-encoding and fixed values. Separate tests look at the decoded values and the
 * line-up JSON, at draws that send nothing, at how a server address is normalised and at when an
 * upload uses a nickname. Some calls return before their request has gone out, so the tests wait
 * for the server to see it before they compare.
 */
#include "game/core/records/ladder_history.h"
#include "game/versus/protocol/event_log_requests.h"
#include "game/versus/protocol/game_server_client.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <functional>

namespace zorvak::testing {
namespace {

// Chinese, blanks, "&" and "=": "%E6%98%A5%20%26%20%3D" on the wire.
constexpr const char* kText = "春 & =";
// Written out by hand, not computed, so an error in percentEncode can't hide in both sides. The
// character takes three UTF-8 bytes, the hex digits are upper case and a blank is %20, never "+".
constexpr const char* kEncodedText = "%E6%98%A5%20%26%20%3D";

const std::string kPath = "/API/LadderAPI.ashx?a=";

// The target is the path with its query; the method and the HTTP version are added when the
// request line is compared.
struct Sent {
    std::string what;
    std::function<void(GameServerClient&)> call;
    std::string target;
};

// Sent by two tests and also used to build one expected target. The literal JSON further down
// spells out these very values, so both have to change together. -6.5 and 1.25 are exact in binary
// and print without rounding digits.
SamllTowerPlayerData oneHeroFloor()
{
    return {.mapName = "海岛",
            .playerPos = "左",
            .curHeroList = {{.heroName = "Hero_002",
                             .skillList = {{.CardName = "传送", .CardLv = 2}},
                             .pos_x = -6.5f,
                             .pos_y = 1.25f}}};
}

// The two upload targets are built with the same writeRecord and percentEncode as the program, so
// these rows pin the keys and their order, not the JSON itself. "blocking result" passes its flag
// straight through, false as win=0, while "lost match" reports the player's defeat as win=1, a win
// for the stored line-up.
std::vector<Sent> sentRequests()
{
    const std::vector<SamllStagePlayerData> round = {{.curHeroList = {{.heroName = "Hero_001", .pos_x = -7}}}};
    return {
        {"ladder data", [](auto& c) { c.getLadderData(-35); }, kPath + "GetLadderData&score=-35"},
        {"tournament field", [](auto& c) { c.getJBSData("新地图", 1200); },
         kPath + "GetJBSData&map=%E6%96%B0%E5%9C%B0%E5%9B%BE&score=1200"},
        {"tower data", [](auto& c) { c.getTowerData(1150); }, kPath + "GetTowerData&score=1150"},
        {"tower masters", [](auto& c) { (void)c.getTowerMaster(); }, kPath + "GetTowerMaster"},
        {"question board", [](auto& c) { c.getQandAList(); }, kPath + "GetQandAList&startIndex=1&endIndex=10"},
        {"question", [](auto& c) { c.addQandA(kText); }, kPath + "AddQandA&Q=" + kEncodedText},
        {"ladder upload",
         [round](auto& c) {
             // The rounds are captured by value, because this call is made after the function that
             // built them has returned.
             c.addData({.userName = kText, .score = 1001, .playPos = "左", .mapName = "新地图", .rounds = round});
         },
         kPath + "AddData&username=" + kEncodedText +
             "&score=1001&playpos=%E5%B7%A6&mapname=%E6%96%B0%E5%9C%B0%E5%9B%BE&datajson=" +
             percentEncode(writeRecord(round))},
        {"climb upload",
         [](auto& c) { c.addTowerData({.score = 7, .userName = kText, .roundCount = 11, .floors = {oneHeroFloor()}}); },
         kPath + "AddTowerData&score=7&username=" + kEncodedText + "&roundcount=11&istowermaster=0&message=&datajson=" +
             percentEncode(writeRecord(std::vector{oneHeroFloor()}))},
        {"blocking result", [](auto& c) { c.updateLadderWin(false, 42); }, kPath + "UpdateLadderWin&win=0&id=42"},
        {"lost match", [](auto& c) { c.reportLadderResult(match_result::kLost, 43); },
         kPath + "UpdateLadderWin&win=1&id=43"},
        {"redeem code", [](auto& c) { c.checkRedeemCode(kText); }, kPath + "CheckRedeemCode&code=" + kEncodedText},
        {"event", [](auto& c) { (void)c.addLog(eventLog("AppFirstStart 开始")); },
         kPath + "Addlog&playname=Zorvak2&eventname=AppFirstStart%20%E5%BC%80%E5%A7%8B"},
        {"campaign event", [](auto& c) { (void)c.addLog(campaignLog("名", 7, "第一关")); },
         kPath + "Addlog&playname=%E5%90%8D-7&eventname=zy_%E7%AC%AC%E4%B8%80%E5%85%B3"},
        {"ladder start", [](auto& c) { (void)c.addLog(ladderStartLog("玩家", 1000, 50, 3)); },
         kPath +
             "Addlog&eventname=ladder&playname=%E7%8E%A9%E5%AE%B6-%E6%A2%AF1000-%E9%87%9150-%E7%AB%AFAndroid-%E6%88%98%E6%AC%A13"},
        {"side fault", [](auto& c) { (void)c.addLog(sideFaultLog("名", 42)); },
         kPath +
             "Addlog&playname=%E5%90%8D&eventname=bug%3A%E7%AB%99%E4%BD%8D%E6%95%B0%E6%8D%AE%E5%87%BA%E9%94%99%20%E5%AF%B9%E6%89%8BID42"},
        {"tournament entry", [](auto& c) { (void)c.addLog(tournamentLog("名", 1, 2, 3)); },
         kPath + "Addlog&playname=%E5%90%8D-1-2-Android-3&eventname=%E9%94%A6%E6%A0%87%E8%B5%9B"},
    };
}

TEST(RequestLine, EveryActionSendsItsKeysInOrderWithEveryValueEncoded)
{
    for (const Sent& sent : sentRequests()) {
        // A new server for each row makes the first request it holds the one just sent.
        LoopbackServer server;
        GameServerClient client(std::make_shared<HttpServerLink>(server.url("")));

        sent.call(client);

        ASSERT_TRUE(server.waitForRequests(1)) << sent.what;
        const LoopbackServer::Request received = server.requests().front();
        EXPECT_EQ(received.requestLine(), "GET " + sent.target + " HTTP/1.1") << sent.what;
    }
}

TEST(RequestLine, ValuesArriveUnchangedAndLineUpsAreWrittenKeyByKey)
{
    LoopbackServer server;
    GameServerClient client(std::make_shared<HttpServerLink>(server.url("")));
    // These characters would split the query or be misread if sent raw: "&" ends a value, "#"
    // starts a fragment, and "+" is often decoded as a blank. The blank at the end must survive
    // too.
    const std::string name = "阿&B=C#D%E +小明 ";

    client.addTowerData({.score = 1, .userName = name, .roundCount = 11, .floors = {oneHeroFloor()}});

    ASSERT_TRUE(server.waitForRequests(1));
    const auto query = server.requests().front().query;
    EXPECT_EQ(query.at("username"), name);
    // Fields the floor left unset are written as well, such as heroLv 0 and the false flags, in
    // this fixed key order.
    EXPECT_EQ(query.at("datajson"),
              R"([{"mapName":"海岛","playerPos":"左","curHeroList":[{"heroName":"Hero_002","heroLv":0,)"
              R"("skillList":[{"CardName":"传送","CardLv":2,"isSuper":false}],"isBoss":false,"pos_x":-6.5,)"
              R"("pos_y":1.25,"HasE1":false,"HasE2":false}]}])");
}

TEST(RequestLine, ADrawSendsNoResult)
{
    LoopbackServer server;
    GameServerClient client(std::make_shared<HttpServerLink>(server.url("")));

    // The draw goes first and the win after it, so a request for the draw would have every chance
    // to arrive.
    client.reportLadderResult(match_result::kDraw, 42);
    client.reportLadderResult(match_result::kWon, 42);

    ASSERT_TRUE(server.waitForRequests(1));
    // Waiting for one request isn't enough, as a second could still be on its way. Once the
    // pending ones are finished, the count of 1 holds, and win is "0" because the player's win is
    // the stored line-up's loss.
    finishHttpRequests();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().query.at("win"), "0");
}

TEST(RequestLine, AnAddressWithoutSchemeIsPlainHttp)
{
    const std::pair<std::string, std::string> cases[] = {
        {"127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://game.example:80/", "http://game.example:80"},
        {"https://[::1]:443", "https://[::1]:443"},
        {"", ""},
    };
    for (const auto& [address, base] : cases)
        EXPECT_EQ(serverBaseUrl(address), base) << address;
}

TEST(RequestLine, PlaceholderNamesAndOneDrawInEightUploadUnderANickname)
{
    struct Case {
        std::string name;
        int draw;
        bool nickname;
    };
    // A placeholder takes a nickname at any draw tried, in any letter case, but only as the whole
    // name: "players" and "玩家1" keep theirs. For an ordinary name the draw decides: 0 and 8 give a
    // nickname, 9 doesn't.
    const Case cases[] = {
        {"PlAyEr", 1, true}, {"player", 9999, true}, {"玩家", 3, true},     {"小明", 8, true},
        {"小明", 0, true},   {"小明", 9, false},     {"players", 1, false}, {"玩家1", 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uploadsUnderNickname(c.name, c.draw), c.nickname) << c.name << " " << c.draw;
}

} // namespace
} // namespace zorvak::testing
