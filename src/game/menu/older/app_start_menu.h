#pragma once

// The first main menu of the phone build, kept beside the newer one as the scene "1AppMenu": the same destination
// buttons, a record read from its own older store key and the lottery host's longer patter.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;

class App_StartMenu final : public MonoBase {
public:
    using TextSink = std::function<void(std::string_view)>;
    static constexpr std::string_view kRecordKey = "AppPlayerData";

    struct ChatLine {
        float delay;
        std::string_view text;
    };
    static const std::vector<ChatLine>& chatLines();
    static App_StartMenu* instance() { return instance_.get(); }

    Ref<GameObject> panel_user;
    Ref<GameObject> panel_setting;
    Ref<GameObject> btnList;
    Ref<GameObject> panel_VerInfo;
    Ref<GameObject> Hero_鬼面具;
    TextSink curUserName;
    TextSink showTopHint;

    void GoScene_Battle();
    void GoScene_QA();
    void GoScene_Shop();
    void GoScene_TuJian();
    void GoScene_ZhanYi();
    void Btn_ShowUserPanel();
    void Btn_Setting();
    void CloseSettingPanel();
    void Btn_ShowVerInfo();
    void ToggleSound();
    void Btn_ExitGame();
    void Btn_Test() {}
    void ShowHint(std::string_view text);
    void Pub_ShowHint(std::string_view text) { ShowHint(text); }
    /// Reads the record of the phone build from its older key; the PC build has none there and keeps its own.
    void LoadCurUser();
    void CaiPiaoInit();

    std::string_view typeName() const override { return "App_StartMenu"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void go(std::string_view scene, const std::function<void()>& prepare = {});

    static inline Ref<App_StartMenu> instance_;
};

} // namespace zorvak
