#pragma once

// The tournament entry ("2FindBattle JBS"): it starts a new tournament, sells tickets for gold or for an ad, spends a
// ticket to find up to seven other players through the game server, lists the field in two columns and starts the
// first round in the tournament shop. A search that the server does not answer, or answers with a line-up that cannot
// be read, gives the ticket back.

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/ad_reward_poll.h"
#include "game/versus/protocol/server_records.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class GameServerClient;
class Image;
class JBSManager;
struct JBSPlayerData;
class Label;

/// One row of the field: a flag, the player's name and ladder score.
class FindPlayerItem final : public MonoBase {
public:
    static constexpr int kFlags = 7;

    Ref<Image> bg;
    Ref<Label> text_userName;
    Ref<Label> text_showText;

    void Setup(const JBSPlayerData& playerData);
    void BGrandom();

    std::string_view typeName() const override { return "FindPlayerItem"; }
};

/// The ticket ad's button: it asks for the ad and then polls the reward queue once a second.
class JBSFindBattleAD final : public MonoBase {
public:
    static constexpr std::string_view kReward = "锦标赛门票";

    AdRewardPoll adRewardPoll;
    bool isClickAD = false;

    void Btn_ShowAD();

    std::string_view typeName() const override { return "JBSFindBattleAD"; }

protected:
    void onFrame() override;
};

class Scene_FindJBSBattle final : public MonoBase {
public:
    static constexpr std::string_view kSceneName = "2FindBattle JBS";
    static constexpr std::string_view kShopScene = "3Shop_JBS";
    static constexpr std::string_view kMenuScene = "1Menu";
    static constexpr int kTicketPrice = 30;
    static constexpr int kBackgrounds = 9;
    static constexpr int kColumnRows = 4;

    static Scene_FindJBSBattle* instance() { return instance_.get(); }

    // --- Set by the scene
    Ref<Label> text_startBtn;
    /// The start button: it can be pressed once the field is found.
    Ref<GameObject> btn_start;
    Ref<GameObject> panel_介绍;
    Ref<GameObject> panel_门票;
    std::string pref_item;
    Ref<GameObject> itemList1;
    Ref<GameObject> itemList2;
    Ref<Label> Text_JBSTicket;
    Ref<Label> Text_gold;
    Ref<Image> bg;
    Ref<GameObject> btn1;
    Ref<GameObject> btn2;
    /// Says what the find button does while no field is shown.
    Ref<GameObject> emptyNote;

    bool isFindOpponent = false;
    int playerCountMax = 8;

    /// Where the requests go; tests hand in their own server. Empty: the game server of the settings.
    static inline std::function<GameServerClient()> clientSource;
    /// Where scene loads go; tests catch them here. Empty: the world loads the scene.
    static inline std::function<void(std::string_view)> sceneLoadHook;

    void Btn_Find();
    void Btn_BuyTicket();
    void Btn_Start();
    void Btn_Quit();
    void Btn_Show介绍();
    void Pub_ShowHint(std::string_view text);
    void Pub_ADReward();

    /// The same as the tournament state's.
    static std::string GetShortName(std::string_view name);

    std::string_view typeName() const override { return "Scene_FindJBSBattle"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void UpdatePlayInfo();
    void BGrandom();
    void SendLog();
    Routine GetData(int score);
    /// The search found nothing usable: the ticket comes back and the find button returns.
    void searchFailed();
    void showField();
    void setStartPressable(bool pressable);
    void loadScene(std::string_view name);

    static inline Ref<Scene_FindJBSBattle> instance_;
};

} // namespace zorvak
