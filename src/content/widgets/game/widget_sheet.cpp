// The sheet of the shared widgets on one upright screen: the top hint banner, the back button, the settings panel
// open over the screen, and a toast above it all; and on a landscape screen, the menu's hint and the back question.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/view/scene_camera.h"
#include "game/core/widgets/btn_back_manage.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/core/widgets/panel_toast.h"
#include "game/core/widgets/setting_panel.h"

namespace zorvak {
namespace {

constexpr int kToastCanvasOrder = 60;

/// Opens what the sheet shows once everything has been made.
class WidgetSheetShow final : public Behaviour {
public:
    Ref<SettingPanel> settings;
    Ref<PanelToast> toastPanel;

    std::string_view typeName() const override { return "WidgetSheetShow"; }

protected:
    void onStart() override
    {
        settings->OpenPanel();
        toastPanel->Setup("金币不足，去商店看看吧 💰\n钻石 ×100 已到账");
        Panel_HintText::Show(Panel_HintText::kTopHint, "挑战3场天梯即可开锦标赛", 6);
    }
};

void buildWidgetSheet(SceneBuilder& scene)
{
    scene.object("Main Camera").add<SceneCamera>().background = theme::color::kWood;
    GameObject& canvas = scene.canvas();
    scene.place(canvas, Anchor::Stretch, {16, 16}, panel(theme::picture::kParchment, {0, 0}, "ground"));
    scene.place(canvas, Anchor::TopLeft, {32, -32}, backButton(scene, "1TabMain"));
    SettingPanel& settings = placeSettingPanel(scene);
    scene.place(canvas, Anchor::TopRight, {-32, -32}, settingsButton(settings));
    GameObject& toastCanvas = scene.canvas("Canvas_toast", kToastCanvasOrder);
    GameObject& toastObject = scene.place(toastCanvas, Anchor::Bottom, {0, 24}, toast());
    auto& show = canvas.add<WidgetSheetShow>();
    show.settings = Ref<SettingPanel>(&settings);
    show.toastPanel = Ref<PanelToast>(toastObject.get<PanelToast>());
}

/// The landscape menu's side: its wooden top hint and the back button's question.
class MenuSheetShow final : public Behaviour {
public:
    Ref<BtnBackManage> back;

    std::string_view typeName() const override { return "MenuSheetShow"; }

protected:
    void onStart() override
    {
        back->Btn_BackClick();
        topHint(Panel_HintText::kMenuTopHint)("挑战3场天梯即可开锦标赛");
    }
};

void buildMenuWidgetSheet(SceneBuilder& scene)
{
    scene.object("Main Camera").add<SceneCamera>().background = theme::color::kWood;
    GameObject& canvas = scene.canvas();
    scene.place(canvas, Anchor::Stretch, {16, 16}, panel(theme::picture::kParchment, {0, 0}, "ground"));
    GameObject& button = scene.place(canvas, Anchor::TopLeft, {32, -32}, backButton(scene, "1TabMain"));
    auto& show = canvas.add<MenuSheetShow>();
    show.back = Ref<BtnBackManage>(button.get<BtnBackManage>());
}

const SceneEntry kWidgetSheet{"sheet/widgets", Orientation::Portrait, buildWidgetSheet};
const SceneEntry kMenuWidgetSheet{"sheet/widgets-menu", Orientation::Landscape, buildMenuWidgetSheet};

} // namespace
} // namespace zorvak
