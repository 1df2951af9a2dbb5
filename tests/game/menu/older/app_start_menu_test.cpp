/*
 * Runs one App_StartMenu through repeated LoadCurUser calls while the older key, the live key and
 * the record in memory change between them. A readable older record moves to the live key and its
 * old place is emptied; after that the record in memory wins.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/menu/older/app_start_menu.h"
#include "platform/json_record.h"

#include <string>

namespace zorvak {
namespace {

class AppStartMenuTest : public CoreTest {};

TEST_F(AppStartMenuTest, ThePhoneBuildMovesItsOlderKeyOnceAndKeepsTheLiveRecordAfterwards)
{
    PlayerData kept;
    kept.name = "老玩家";
    kept.gold = 77;
    preferences().setString(std::string(App_StartMenu::kRecordKey), writeRecord(kept));
    std::string nameLine;
    auto& menu = world().createObject("older menu").add<App_StartMenu>();
    world().step();
    menu.curUserName = [&](std::string_view name) { nameLine = name; };
    menu.LoadCurUser();
    EXPECT_EQ(nameLine, "老玩家");
    PlayerData saved;
    ASSERT_TRUE(readRecord(preferences().getString(Constant::PlayerRecordKey), saved).ok());
    EXPECT_EQ(saved.gold, 77);
    EXPECT_EQ(preferences().getString(std::string(App_StartMenu::kRecordKey)), "");

    // Progress made since is not undone by the next entry, nor by a garbled older key.
    GameMan::Instance().record().gold = 300;
    // The 300 gold exists only in memory at this point, so finding it in the store below shows
    // that LoadCurUser writes the live record out.
    menu.LoadCurUser();
    preferences().setString(std::string(App_StartMenu::kRecordKey), "{garbled");
    menu.LoadCurUser();
    EXPECT_EQ(nameLine, "老玩家");
    ASSERT_TRUE(readRecord(preferences().getString(Constant::PlayerRecordKey), saved).ok());
    EXPECT_EQ(saved.gold, 300);

    // Without any record the phone build starts a new one.
    GameMan::Instance().playData.reset();
    preferences().setString(std::string(App_StartMenu::kRecordKey), "");
    // The live key still holds the record with 300 gold, yet a new one with 50 comes out: with
    // nothing in memory and an empty older key, LoadCurUser does not fall back on the live key.
    menu.LoadCurUser();
    EXPECT_EQ(nameLine, "玩家");
    EXPECT_EQ(GameMan::Instance().record().gold, 50);
    EXPECT_EQ(GameMan::Instance().record().score, 1000);
}

} // namespace
} // namespace zorvak
