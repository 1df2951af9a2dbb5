#include "content/widgets/game/game_widgets.h"

#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/choice_list.h"
#include "engine/audio/music_style.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/music/music_manager.h"
#include "game/core/music/music_output.h"
#include "game/core/music/settings_music_panel.h"
#include "game/core/state/constant.h"
#include "game/core/widgets/btn_back_manage.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/core/widgets/panel_toast.h"
#include "game/core/widgets/setting_panel.h"
#include "game/core/widgets/video_manage.h"

#include <utility>
#include <vector>

namespace zorvak {
namespace {

using theme::kStep;

constexpr int kConfirmCanvasOrder = 40;
constexpr int kSettingsCanvasOrder = 30;
constexpr glm::vec2 kToastSize{600, 168};
constexpr glm::vec2 kToastTextInsets{32, 24};
constexpr glm::vec2 kConfirmSize{560, 360};
/// Without the video part.
constexpr glm::vec2 kSettingsSize{640, 560};
/// Below the middle, so that a top hint does not hide the title.
constexpr float kSettingsDrop = 72;
// A toast breathes gently: it stays readable at its faintest. The breath follows the game clock and holds full
// opacity only when a frame lands right on its peak; a cycle that is no whole number of steps at any fight speed
// keeps that hold the rare sight it is meant to be, instead of a blink at every breath.
constexpr float kToastMinAlpha = 0.8f;
constexpr float kToastBreathCycle = 1.618034f;
constexpr float kRowWidth = 520;
constexpr glm::vec2 kMusicPartSize{kRowWidth, 288};
constexpr glm::vec2 kVideoPartSize{kRowWidth, 232};
constexpr glm::vec2 kSmallButton{208, 96};
constexpr glm::vec2 kCaptionSize{520, 48};

/// A dark veil over the whole canvas, which also takes the presses that would reach the screen behind.
GameObject& veil(SceneBuilder& scene, GameObject& canvas)
{
    GameObject& shade = scene.place(canvas, Anchor::Stretch, {0, 0}, panel(theme::picture::kOverlay, {0, 0}, "shade"));
    shade.get<Image>()->picture.clear();
    shade.get<Image>()->color = theme::color::kShade;
    return shade;
}

Widget caption(std::string content)
{
    return text(std::move(content), kCaptionSize, {.bold = true, .alignment = Alignment::Left}, "caption");
}

/// An empty object that holds a part of a panel, so that the part shows and hides as one.
Widget group(std::string name, glm::vec2 size)
{
    return Widget([name = std::move(name), size](GameObject& parent) -> GameObject& {
        GameObject& made = world().createObject(name, &parent);
        rectTransformOf(made).setSizeDelta(size);
        return made;
    });
}

/// The volume slider and the style list; their controller sits on the always-shown root, so that it starts with
/// the scene.
SettingsMusicPanel& placeMusicPart(SceneBuilder& scene, GameObject& part, GameObject& root)
{
    scene.place(part, Anchor::Top, {0, 0}, caption("音乐音量"));
    auto& volume = *scene
                        .place(part, Anchor::Top, {0, -7 * kStep},
                               slider(kRowWidth, SettingsMusicPanel::kFullVolume, "volumeSlider"))
                        .get<Slider>();
    volume.setWholeNumbers(true);
    scene.place(part, Anchor::Top, {0, -17 * kStep}, caption("音乐风格"));
    std::vector<std::string> styles;
    for (const audio::MusicStyle& style : audio::kMusicStyles)
        styles.emplace_back(style.label);
    auto& style =
        *scene.place(part, Anchor::Top, {0, -24 * kStep}, choiceList(styles, kRowWidth, "dropdown")).get<Dropdown>();
    auto& music = root.add<SettingsMusicPanel>();
    music.volumeSlider = Ref<Slider>(&volume);
    music.dropdown = Ref<Dropdown>(&style);
    return music;
}

/// The full-screen switch and the window sizes, which their controller fills in.
VideoManage& placeVideoPart(SceneBuilder& scene, GameObject& part, GameObject& root)
{
    scene.place(part, Anchor::Top, {0, 0}, caption("画面"));
    auto& fullScreen =
        *scene.place(part, Anchor::TopLeft, {0, -7 * kStep}, toggle("全屏", false, "fullScreenToggle")).get<Toggle>();
    auto& sizes = *scene.place(part, Anchor::Top, {0, -17 * kStep}, choiceList({}, kRowWidth, "resolutionDropdown"))
                       .get<Dropdown>();
    auto& video = root.add<VideoManage>();
    video.fullScreenToggle = Ref<Toggle>(&fullScreen);
    video.resolutionDropdown = Ref<Dropdown>(&sizes);
    return video;
}

} // namespace

Widget toast()
{
    return Widget([](GameObject& parent) -> GameObject& {
        SceneBuilder scene(world().scene());
        GameObject& made = panel(theme::picture::kOverlay, kToastSize, "PanelToast").buildUnder(parent);
        Image& background = *made.get<Image>();
        background.raycastTarget = false;
        const glm::vec2 textSize = kToastSize - 2.0f * kToastTextInsets;
        GameObject& message = scene.place(
            made, Anchor::Center, {0, 0},
            text("", textSize, {.color = theme::color::kLight, .bold = true, .bestFit = true}, "text_content"));
        auto& toastBehaviour = made.add<PanelToast>();
        toastBehaviour.minAlpha = kToastMinAlpha;
        toastBehaviour.breathCycle = kToastBreathCycle;
        toastBehaviour.image_bg = Ref<Image>(&background);
        toastBehaviour.text_content = Ref<Label>(message.get<Label>());
        return made;
    });
}

std::function<void(std::string_view)> topHint(std::string_view path)
{
    return [path = std::string(path)](std::string_view text) { Panel_HintText::Show(path, text); };
}

Widget backButton(SceneBuilder& scene, std::string backSceneName)
{
    GameObject& confirmCanvas = scene.canvas("panel_backInfo", kConfirmCanvasOrder);
    veil(scene, confirmCanvas);
    GameObject& dialog =
        scene.place(confirmCanvas, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, kConfirmSize));
    scene.place(dialog, Anchor::Top, {0, -5 * kStep},
                text("确定要返回吗？", {480, 120}, {.size = theme::text::kTitle, .bold = true}));
    auto back = std::make_shared<Ref<BtnBackManage>>();
    scene.place(dialog, Anchor::BottomLeft, {5 * kStep, 5 * kStep},
                button(
                    "取消", theme::ButtonRole::Other, [back] { (*back)->Btn_Panel_Cancel(); }, kSmallButton));
    scene.place(dialog, Anchor::BottomRight, {-5 * kStep, 5 * kStep},
                button(
                    "确定", theme::ButtonRole::Main, [back] { (*back)->Btn_Panel_BackOK(); }, kSmallButton));
    Ref<GameObject> confirm(&confirmCanvas);
    return roundButton(
               theme::picture::kBack, [back] { (*back)->Btn_BackClick(); }, "btn_back")
        .then([back, confirm, backSceneName = std::move(backSceneName)](GameObject& made) {
            auto& manager = made.add<BtnBackManage>();
            manager.panel_backInfo = confirm;
            manager.backSenceName = backSceneName;
            *back = Ref<BtnBackManage>(&manager);
        });
}

SettingPanel& placeSettingPanel(SceneBuilder& scene)
{
    GameObject& root = scene.canvas("Canvas_setting", kSettingsCanvasOrder);
    auto& settings = root.add<SettingPanel>();
    GameObject& shown = scene.place(root, Anchor::Stretch, {0, 0}, hidden(group("panel_setting", {0, 0})));
    veil(scene, shown);
    // The video part shows on the PC build only, so only there does the sheet make room for it.
    const bool withVideo = Constant::appType() == AppType::PC;
    const glm::vec2 sheetSize = kSettingsSize + glm::vec2{0, withVideo ? kVideoPartSize.y : 0};
    GameObject& sheet =
        scene.place(shown, Anchor::Center, {0, -kSettingsDrop}, panel(theme::picture::kParchment, sheetSize));
    scene.place(sheet, Anchor::Top, {0, 5 * kStep}, panel(theme::picture::kRibbon, {420, 112}, "ribbon"));
    scene.place(sheet, Anchor::Top, {0, 7 * kStep}, title("设置", {300, 80}));
    Ref<SettingPanel> self(&settings);
    scene.place(sheet, Anchor::TopRight, {3 * kStep, 3 * kStep},
                roundButton(
                    theme::picture::kClose, [self] { self->ClosePanel(); }, "btn_close"));

    GameObject& musicPart = scene.place(sheet, Anchor::Top, {0, -15 * kStep}, group("panel_music", kMusicPartSize));
    GameObject& video = scene.place(sheet, Anchor::Top, {0, -51 * kStep}, hidden(group("panel_video", kVideoPartSize)));
    scene.place(sheet, Anchor::Bottom, {0, 5 * kStep},
                primaryButton(
                    "确定", [self] { self->ClosePanel(); }, kSmallButton));
    settings.panel_setting = Ref<GameObject>(&shown);
    settings.panel_video = Ref<GameObject>(&video);
    settings.settingsMusicPanel = Ref<SettingsMusicPanel>(&placeMusicPart(scene, musicPart, root));
    settings.videoManage = Ref<VideoManage>(&placeVideoPart(scene, video, root));
    return settings;
}

Widget settingsButton(SettingPanel& panel)
{
    Ref<SettingPanel> target(&panel);
    return button(
        "设置", theme::ButtonRole::Other, [target] { target->OpenPanel(); }, kSmallButton, "btn_setting");
}

void placeMusicManager(SceneBuilder& scene)
{
    auto& music = scene.object("MusicManager").add<MusicManager>();
    const audio::MusicLibrary& library = musicLibrary();
    music.countryClips = library.clips("Country");
    music.energeticClips = library.clips("Energetic");
    music.rockElectronicClips = library.clips("RockElectronic");
}

} // namespace zorvak
