/*
 * Drives the settings panel through its real controls and looks at what they change: the music
 * manager's volume and style, and the size and mode of a remembered screen that stands in for the
 * display. The app type is overridden before the panel is built, because it decides whether the
 * video part appears. A last test loads the widget sheet scene and checks which widgets are there
 * and which of their panels are open.
 */
#include "widget_fixture.h"

#include "content/builder/scene_builder.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/music/music_manager.h"
#include "game/core/music/settings_music_panel.h"
#include "game/core/widgets/btn_back_manage.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/core/widgets/panel_toast.h"
#include "game/core/widgets/setting_panel.h"
#include "game/core/widgets/video_manage.h"

#include <string>
#include <vector>

namespace zorvak {
namespace {

/// The settings panel as the scenes place it, over a remembered screen.
class SettingPanelTest : public WidgetTest {
protected:
    void SetUp() override
    {
        // The base fixture goes up first and comes down last, and the screen is withdrawn in
        // between, so the game never keeps a pointer to this member after the test.
        WidgetTest::SetUp();
        installGameScreen(&screen);
    }
    void TearDown() override
    {
        installGameScreen(nullptr);
        WidgetTest::TearDown();
    }

    SettingPanel& place(std::string_view appType)
    {
        EXPECT_FALSE(testSettings.applyOverride(fmt::format("appType={}", appType)));
        SettingPanel* panel = nullptr;
        // Both are placed in one build, so the music manager already exists when the panel's
        // creation code runs.
        world().buildThenCreate([&] {
            SceneBuilder scene(world().scene());
            placeMusicManager(scene);
            panel = &placeSettingPanel(scene);
        });
        world().step();
        return *panel;
    }

    RememberedScreen screen;
};

TEST_F(SettingPanelTest, OnThePhoneTheVideoPartStaysHidden)
{
    SettingPanel& panel = place("Android");
    EXPECT_FALSE(panel.panel_setting->activeSelf()) << "the panel waits for its button";
    panel.OpenPanel();
    EXPECT_TRUE(panel.panel_setting->activeSelf());
    EXPECT_FALSE(panel.panel_video->activeSelf());
    panel.ClosePanel();
    EXPECT_FALSE(panel.panel_setting->activeSelf());
}

TEST_F(SettingPanelTest, ItsControlsReachTheMusic)
{
    SettingPanel& panel = place("Android");
    panel.OpenPanel();
    SettingsMusicPanel& music = *panel.settingsMusicPanel;
    std::vector<std::string> labels(music.dropdown->options());
    EXPECT_EQ(labels, (std::vector<std::string>{"乡村布鲁斯", "迷幻电子", "摇滚电子"}));
    // The slider counts in hundredths, so 30 becomes a volume of 0.3. Dropdown index 2 is the
    // third label and selects the style "RockElectronic".
    music.volumeSlider->setValue(30);
    music.dropdown->setValue(2);
    EXPECT_FLOAT_EQ(MusicManager::instance()->audioSource()->volume(), 0.3f);
    EXPECT_EQ(MusicManager::instance()->currentStyle(), "RockElectronic");
    // Closing and opening again must show the value the user chose, not a starting one.
    panel.ClosePanel();
    panel.OpenPanel();
    EXPECT_EQ(music.volumeSlider->value(), 30);
}

TEST_F(SettingPanelTest, OnThePcFullScreenTakesTheLargestSizeAndAPickedSizeIsWindowed)
{
    SettingPanel& panel = place("PC");
    panel.OpenPanel();
    ASSERT_TRUE(panel.panel_video->activeSelf());
    VideoManage& video = *panel.videoManage;
    EXPECT_EQ(video.resolutionDropdown->options(),
              (std::vector<std::string>{"960*540", "1280×720", "1600×900", "1920×1080"}));
    EXPECT_FALSE(video.fullScreenToggle->isOn());

    video.fullScreenToggle->setIsOn(true);
    EXPECT_TRUE(screen.fullScreen());
    EXPECT_EQ(screen.size(), RememberedScreen::kDisplay);
    EXPECT_EQ(video.currentResolutionWidth, RememberedScreen::kDisplay.width);

    // Index 2 is "1600×900". Picking a size also leaves full screen, which the toggle had switched
    // on just before.
    video.resolutionDropdown->setValue(2);
    EXPECT_FALSE(screen.fullScreen());
    EXPECT_EQ(screen.size(), (ScreenSize{1600, 900}));

    // "4K" holds no width and height to read, so the 1600 by 900 of the previous pick stays. The
    // handler is called directly with the index of that option.
    video.resolutionDropdown->setOptions({"960*540", "4K"});
    video.OnResolutionChanged(1);
    EXPECT_EQ(screen.size(), (ScreenSize{1600, 900})) << "an unknown option keeps the size";
}

} // namespace
} // namespace zorvak

namespace zorvak {
namespace {

class WidgetSheetTest : public WidgetTest {};

TEST_F(WidgetSheetTest, TheSheetShowsEveryWidgetAsTheScenesPlaceThem)
{
    ASSERT_TRUE(world().loadSceneNow("sheet/widgets"));
    world().step();
    ASSERT_NE(PanelToast::instance(), nullptr);
    EXPECT_TRUE(PanelToast::instance()->object().activeInHierarchy());
    EXPECT_EQ(world().findAll<Panel_HintText>().size(), 1u);
    SettingPanel* settings = world().findFirst<SettingPanel>();
    ASSERT_NE(settings, nullptr);
    // On the sheet the settings panel is open from the start, unlike in SettingPanelTest, where it
    // waits for OpenPanel(). The back button's question stays hidden in both places it is tested.
    EXPECT_TRUE(settings->panel_setting->activeInHierarchy());
    BtnBackManage* back = world().findFirst<BtnBackManage>();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->panel_backInfo->activeSelf());
}

} // namespace
} // namespace zorvak
