#pragma once

// The login scene's controller: it asks the store login whether the player is signed in and shows the start button
// or the store-login button; on the first start of the process it sends the first-start events and starts the ad and
// analytics services; and its start button loads the record, makes the tables ready and loads the main menu behind a
// loading bar. Its other buttons lead straight into modes, show the version panels, wipe all progress or quit.
// The scene binds the objects and the text and bar sinks before creation.

#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "game/core/log/mono_base.h"
#include "game/core/startup/loading_progress.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

class StartMenu final : public MonoBase {
public:
    using TextSink = std::function<void(std::string_view)>;

    static constexpr float kLoginCheckDelay = 1;
    static constexpr int kTournamentLadderMatches = 2;
    static constexpr std::string_view kTesterMark = "测试";

    /// The live controller, or null once its scene is gone.
    static StartMenu* instance() { return instance_.get(); }

    // Bound by the scene.
    Ref<GameObject> 开始冒险obj;
    Ref<GameObject> store登录pbj;
    /// Stands in the buttons' place while the login is checked, so that the screen says its next step is coming.
    Ref<GameObject> checkingObj;
    Ref<GameObject> panel_VerInfo;
    Ref<GameObject> panel_VerList;
    /// The bar and percentage of the main menu's load; they show once loading starts.
    std::function<void(const LoadingProgress&)> showProgress;
    TextSink curUserName;
    TextSink curGlod;
    /// The top hint (the template "Prefabs/Other/panel_1Menu顶部提示").
    TextSink showTopHint;
    std::string mainMenuScene = "1TabMain";

    void Btn_开始冒险();
    /// Loads the record and starts, without asking the store login.
    void Btn_Login();
    /// Wipes every preference, and the badges and ad counts in memory, then makes a new record.
    void Btn_Restart();
    void Btn_ExitGame();
    void Btn_ShowVerInfo();
    void Btn_ShowVerList();
    void Btn_HideVerList();
    /// Buttons of the developer panel that show nothing.
    void Btn_Test() {}
    void ToggleSound() { P2("ToggleSound"); }
    void GoScene_Battle();
    void GoScene_Scuffle();
    void GoScene_ZhanYi();
    void GoScene_QA();
    void GoScene_TuJian();
    void GoScene_Shop();
    void LoadCurUser();
    void Pub_ShowPlayerName();

    /// Shows a text in the current scene's toast; works with no login scene alive.
    static void Pub_ShowHint(std::string_view text);
    /// The lottery's random fight, once the lottery has registered it.
    static void CallRandomFight();
    static void setRandomFight(std::function<void()> fight) { randomFight() = std::move(fight); }
    /// What quitting does; the app sets it.
    static void setQuit(std::function<void()> quit) { quitGame() = std::move(quit); }
    /// Quits the application the way the app set; the other menus' exit buttons use it too.
    static void quitApplication()
    {
        if (quitGame())
            quitGame()();
    }

    bool isLoading() const { return loading_ != nullptr; }
    /// Whether a login check is still running.
    bool isChecking() const { return checksRunning_ > 0; }

    std::string_view typeName() const override { return "StartMenu"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDestroy() override;

private:
    Routine CheckLoginStatusForMyPage();
    void showButtons(bool signedIn);
    void firstStart();
    /// Steps 1 and 3 of the start button, which the mode buttons need too.
    void prepare();
    void goScene(std::string_view name);

    static std::function<void()>& randomFight();
    static std::function<void()>& quitGame();
    static inline Ref<StartMenu> instance_;

    std::shared_ptr<SceneLoad> loading_;
    int checksRunning_ = 0;
};

/// Sets an object shown or hidden when it is bound.
void setShown(const Ref<GameObject>& object, bool shown);

} // namespace zorvak
