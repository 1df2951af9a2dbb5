/*
 * Drives the profile screen through its button methods and then reads the name list, the visible
 * rows and the record held by GameMan. Choosing a profile stores the record being left before
 * loading the chosen one, so progress follows the profile's name. Adding and renaming share one
 * text field and one OK button, and the button pressed before decides which of the two happens.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "game/core/accounts/binary_file_data_storage.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/account/users_ui.h"

namespace zorvak {
namespace {

class UsersUITest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Set before openScreen creates the component, so the screen runs with this app type from
        // its first call.
        testSettings.set(setting_key::kAppType, "PC");
    }

    // Rows, button and field are wired before ShowAllName, which decides what is visible among
    // them. Row objects match names by index.
    UsersUI& openScreen()
    {
        GameObject& screen = world().createObject("UsersUI");
        auto& users = screen.add<UsersUI>();
        for (std::size_t i = 0; i < users.userPanels.size(); ++i)
            users.userPanels[i] = world().createObject("row" + std::to_string(i + 1), &screen);
        users.btn_addUser = world().createObject("add", &screen);
        users.addUserName = world().createObject("field", &screen).add<InputField>();
        users.ShowAllName();
        world().step();
        return users;
    }

    // Btn_Show_AddUser has to come first: after Btn_Edit_User, the same OK would rename a profile
    // instead of adding one.
    static void add(UsersUI& users, std::string_view name)
    {
        users.Btn_Show_AddUser();
        users.addUserName->setText(name);
        users.Btn_AddUser_OK();
    }

    static std::vector<bool> rowsShown(const UsersUI& users)
    {
        std::vector<bool> shown;
        for (const Ref<GameObject>& row : users.userPanels)
            shown.push_back(row->activeSelf());
        return shown;
    }
};

TEST_F(UsersUITest, TheAddButtonShowsWhileThereIsRoom)
{
    UsersUI& users = openScreen();
    EXPECT_EQ(rowsShown(users), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(users.btn_addUser->activeSelf());
    for (const char* name : {"甲", "乙", "丙"})
        add(users, name);
    EXPECT_EQ(rowsShown(users), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(users.btn_addUser->activeSelf());
    // The index counts from 0, so this removes 乙. The names close up, 丙 takes the second row, and
    // the third row is hidden while the add button returns.
    users.Btn_Del_User(1);
    EXPECT_EQ(users.allPlayerNames, (std::vector<std::string>{"甲", "丙"}));
    EXPECT_EQ(rowsShown(users), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(users.btn_addUser->activeSelf());
}

TEST_F(UsersUITest, NamesTheListCannotKeepAreRefused)
{
    UsersUI& users = openScreen();
    add(users, "甲");
    add(users, "乙");
    // A line break never gets into the field; the comma would split the list's line.
    for (const char* name : {"甲", "", "  ", "丁,戊"})
        add(users, name);
    // A duplicate, an empty name, a blank name and one with a comma have all been refused, without
    // disturbing the two entries kept.
    EXPECT_EQ(users.allPlayerNames, (std::vector<std::string>{"甲", "乙"}));
    // Renaming follows the same rules as adding. Index 1 is 乙, so 甲 is refused as the name of
    // another profile.
    for (const char* name : {"甲", "", "丁,戊"}) {
        users.Btn_Edit_User(1);
        users.addUserName->setText(name);
        users.Btn_AddUser_OK();
    }
    EXPECT_EQ(users.allPlayerNames, (std::vector<std::string>{"甲", "乙"}));
}

TEST_F(UsersUITest, SwitchingProfilesKeepsEachOnesProgress)
{
    UsersUI& users = openScreen();
    add(users, "甲");
    add(users, "乙");
    users.Btn_Choose_User(0);
    GameMan& game = GameMan::Instance();
    ASSERT_EQ(game.record().name, "甲");
    // Changed in memory only. Finding 777 again after two switches proves that leaving a profile
    // saves it.
    game.record().gold = 777;
    users.Btn_Choose_User(1);
    EXPECT_EQ(game.record().name, "乙");
    EXPECT_EQ(game.record().gold, UsersUI::kNewGold);
    users.Btn_Choose_User(0);
    EXPECT_EQ(game.record().gold, 777);
}

TEST_F(UsersUITest, ProgressMadeBeforeAnyProfileBecomesOne)
{
    UsersUI& users = openScreen();
    add(users, "甲");
    // This record's name is not in the profile list, as with progress made before profiles were
    // used. Choosing a profile must store it under its own name instead of overwriting it.
    auto played = std::make_shared<PlayerData>(newStartRecord());
    played->name = "老玩家";
    played->gold = 999;
    GameMan::Instance().playData = played;
    users.Btn_Choose_User(0);
    EXPECT_EQ(GameMan::Instance().record().name, "甲");
    // Read back from storage, because GameMan already holds the record of 甲 at this point.
    EXPECT_EQ(BinaryFileDataStorage().LoadPlayerData("老玩家").gold, 999);
}

TEST_F(UsersUITest, RenamingAProfileMakesItCurrentAndKeepsItsRecord)
{
    UsersUI& users = openScreen();
    add(users, "甲");
    add(users, "乙");
    users.Btn_Choose_User(0);
    GameMan::Instance().record().gold = 321;
    users.Btn_Edit_User(0);
    users.addUserName->setText("新甲");
    users.Btn_AddUser_OK();
    // The name lives in four places: the list, the record, the current account and the stored
    // current user. A rename must update all of them, or the next load would look for the old
    // name.
    EXPECT_EQ(users.allPlayerNames, (std::vector<std::string>{"新甲", "乙"}));
    EXPECT_EQ(GameMan::Instance().record().name, "新甲");
    EXPECT_EQ(GameMan::Instance().record().gold, 321);
    EXPECT_EQ(GameMan::Instance().currentAccountName, "新甲");
    EXPECT_EQ(BinaryFileDataStorage().LoadCurrentUser(), "新甲");
}

} // namespace
} // namespace zorvak
