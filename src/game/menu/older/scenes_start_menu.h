#pragma once

// "1Menu", the older main menu, and the scene the versus modes come back to. Every time it starts it reads the
// player record and the ladder history afresh from the preference store (so what was last saved is what it shows),
// repairs implausible gold once per record, and writes the name line. Its buttons lead to the ladder, the
// tournament, the question board, the coin shop, the collection, the campaign list and the user panel; a scene that
// is not in the game yet gets a hint instead. The lottery host and the dice ad live in the same scene.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class Scenes_StartMenu final : public MonoBase {
public:
    using TextSink = std::function<void(std::string_view)>;

    /// Seconds after which each chat line of the lottery host shows, with its text.
    struct ChatLine {
        float delay;
        std::string_view text;
    };
    static const std::vector<ChatLine>& chatLines();

    static Scenes_StartMenu* instance() { return instance_.get(); }

    // Bound by the scene.
    Ref<GameObject> panel_userManage;
    Ref<GameObject> panel_setting;
    Ref<GameObject> btnList;
    Ref<GameObject> panel_VerInfo;
    Ref<GameObject> panel_VerList;
    Ref<GameObject> obj_彩色骰子;
    Ref<GameObject> Hero_鬼面具;
    TextSink curUserName;
    TextSink curGlod;
    TextSink text_test;
    /// The top hint banner ("Prefabs/Other/panel_1Menu顶部提示").
    TextSink showTopHint;
    /// Opens the user panel's info page; the user panel binds it.
    std::function<void()> initUserPanel;
    float startTime = 0;

    void GoScene_Battle();
    void GoScene_Scuffle();
    void GoScene_QA();
    void GoScene_Shop();
    void GoScene_TuJian();
    void Btn_GoScene_ZhanYi();
    void Btn_ShowUserPanel();
    void Btn_Setting();
    void CloseSettingPanel();
    void Btn_ShowVerInfo();
    void Btn_ShowVerList();
    void Btn_HideVerList();
    void ToggleSound() { P2("ToggleSound"); }
    void Btn_ExitGame();
    void Btn_Test() {}

    void ShowHint(std::string_view text);
    void Pub_ShowHint(std::string_view text);
    void Pub_ShowPlayerName();
    void CallRandomFight();
    void CaiPiaoTalkInit();
    void ShowAdBtn();
    std::string AddEvolution();
    /// On the PC build, loads the current profile as the record in play and shows its name; elsewhere nothing.
    void LoadCurUser();
    void FightInit() {}

    std::string_view typeName() const override { return "Scenes_StartMenu"; }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void loadRecord();
    void loadLadderHistory();
    void repairGold();
    void goIfBuilt(std::string_view scene, const std::function<void()>& prepare = {});

    static inline Ref<Scenes_StartMenu> instance_;
};

/// Rewrites the name line of whichever menu is on show: the title screen's, else the older menu's.
void refreshNameLine();

} // namespace zorvak
