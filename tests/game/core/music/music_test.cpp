/*
 * Checks the background music player and the settings panel that controls it. The manager picks a
 * random first clip, moves through the current list as clips end, and switches lists by style
 * name, while the panel turns slider and dropdown changes into calls on that manager. Only one
 * manager may live at a time, so tests make the manager before the panel and clear the world
 * before making a fresh first one. Time advances by world steps.
 */
#include "game/core/widgets/widget_fixture.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/core/music/music_manager.h"
#include "game/core/music/settings_music_panel.h"

#include <set>
#include <string>
#include <vector>

namespace zorvak {
namespace {

// The names carry their style and index, as in Country0 and Country1, so a test can tell from the
// name alone which list is playing.
std::vector<audio::MusicClip> clips(std::string_view style, int count, float seconds)
{
    std::vector<audio::MusicClip> made;
    for (int i = 0; i < count; ++i)
        made.push_back(
            {.name = std::string(style) + std::to_string(i), .style = std::string(style), .seconds = seconds});
    return made;
}

// The number of clips in each style and the length they share. The rock list is empty unless a
// test asks for it, which gives the tests a style with nothing to play.
struct Lists {
    int country = 3;
    int energetic = 2;
    int rock = 0;
    float seconds = 1;
};

class MusicTest : public WidgetTest {
protected:
    MusicManager& makeManager(Lists lists = {})
    {
        MusicManager* manager = nullptr;
        made("MusicManager", [&](GameObject& object) {
            // The lists have to be filled inside this callback, because the manager is already
            // playing one of their clips when made returns.
            manager = &object.add<MusicManager>();
            manager->countryClips = clips("Country", lists.country, lists.seconds);
            manager->energeticClips = clips("Energetic", lists.energetic, lists.seconds);
            manager->rockElectronicClips = clips("RockElectronic", lists.rock, lists.seconds);
        });
        return *manager;
    }

    static const std::string& playing(const MusicManager& manager) { return manager.audioSource()->clipName(); }
};

TEST_F(MusicTest, StartsARandomCountryClipOnAKeptObject)
{
    std::set<std::string> firstClips;
    for (int seed = 0; seed < 40; ++seed) {
        // The manager sits in the kept scene and would survive a mere scene change. Without the
        // clear, each new manager would find the old one and remove itself.
        world().clear();
        world().startEmptyScene();
        rng().seed(seed);
        MusicManager& manager = makeManager();
        EXPECT_EQ(manager.currentStyle(), "Country");
        EXPECT_TRUE(manager.audioSource()->isPlaying());
        EXPECT_EQ(manager.object().scene(), &world().keptScene());
        firstClips.insert(playing(manager));
    }
    // Forty seeds are enough for all three clips to come first at least once, so the first pick is
    // not tied to one index.
    EXPECT_EQ(firstClips, (std::set<std::string>{"Country0", "Country1", "Country2"}));
}

TEST_F(MusicTest, ClipsFollowInOrderAndTheLastWrapsToTheFirst)
{
    MusicManager& manager = makeManager({.seconds = 1});
    const int first = manager.currentClipIndex();
    manager.NextClip();
    EXPECT_EQ(manager.currentClipIndex(), (first + 1) % 3);
    std::vector<int> order;
    for (int clip = 0; clip < 3; ++clip) {
        // A little more than the clip length makes exactly one clip end per turn. If the first
        // index was 2, NextClip leads to 0 and the order is 1, 2, 0.
        seconds(1.05f);
        order.push_back(manager.currentClipIndex());
    }
    const int next = (first + 1) % 3;
    EXPECT_EQ(order, (std::vector<int>{(next + 1) % 3, (next + 2) % 3, next})) << "one clip ends, the next starts";
}

TEST_F(MusicTest, StyleChangesSwitchListsOrLeaveTheMusicAlone)
{
    MusicManager& manager = makeManager();
    manager.SetMusicStyle("Energetic");
    // rfind with position 0 tests only the beginning of the name, so it works as a prefix check.
    EXPECT_EQ(playing(manager).rfind("Energetic", 0), 0u);

    // The clip must be some way in, or an unchanged position could not be told from a restart at
    // zero.
    seconds(0.5f);
    const float position = manager.audioSource()->position();
    const std::string clip = playing(manager);
    manager.SetMusicStyle("RockElectronic");
    EXPECT_EQ(playing(manager), clip) << "an empty list leaves what plays";
    EXPECT_FLOAT_EQ(manager.audioSource()->position(), position);

    manager.SetMusicStyle("Energetic");
    // The style name is stored even though no list belongs to it, so currentStyle and the list in
    // use can differ afterwards.
    manager.SetMusicStyle("爵士");
    EXPECT_EQ(manager.currentStyle(), "爵士");
    EXPECT_EQ(playing(manager).rfind("Energetic", 0), 0u) << "an unknown style restarts the list chosen before";
    EXPECT_FLOAT_EQ(manager.audioSource()->position(), 0);
}

TEST_F(MusicTest, ASecondManagerRemovesItselfAndLeavesTheMusic)
{
    MusicManager& first = makeManager();
    seconds(0.5f);
    const std::string clip = playing(first);
    MusicManager& second = makeManager();
    // The second object is gone after the step, so it is watched through a Ref, which then reads
    // as empty; the plain reference must not be used any more.
    const Ref<GameObject> copy(&second.object());
    world().step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(MusicManager::instance(), &first);
    EXPECT_EQ(playing(first), clip);
    EXPECT_GT(first.audioSource()->position(), 0.5f);
}

TEST_F(MusicTest, WithoutADeviceEvenAClipWithNoLengthMovesOnOncePerFrame)
{
    // Clips of zero length end at once. The manager may advance only one clip per frame, as a loop
    // that skipped ended clips would never finish.
    MusicManager& manager = makeManager({.country = 2, .seconds = 0});
    const int first = manager.currentClipIndex();
    for (int frame = 1; frame <= 4; ++frame) {
        world().step();
        EXPECT_EQ(manager.currentClipIndex(), (first + frame) % 2);
    }
}

class SettingsMusicTest : public MusicTest {
protected:
    // Builds the panel with its slider and dropdown as children. The range, options and references
    // are all set before the step, in which the panel starts and puts the slider at full volume.
    SettingsMusicPanel& makePanel()
    {
        SettingsMusicPanel* panel = nullptr;
        made("panel_music", [&](GameObject& object) {
            auto& volume = world().createObject("volumeSlider", &object).add<Slider>();
            volume.setRange(0, SettingsMusicPanel::kFullVolume);
            volume.setWholeNumbers(true);
            auto& styles = world().createObject("dropdown", &object).add<Dropdown>();
            styles.setOptions({"乡村布鲁斯", "迷幻电子", "摇滚电子", "古典"});
            panel = &object.add<SettingsMusicPanel>();
            panel->volumeSlider = Ref<Slider>(&volume);
            panel->dropdown = Ref<Dropdown>(&styles);
        });
        world().step();
        return *panel;
    }
};

TEST_F(SettingsMusicTest, TheSliderSetsTheVolumeAndComesBackWhereThePlayerLeftIt)
{
    MusicManager& manager = makeManager();
    SettingsMusicPanel& panel = makePanel();
    EXPECT_EQ(panel.volumeSlider->value(), 100) << "every scene starts at full volume";
    EXPECT_FLOAT_EQ(manager.audioSource()->volume(), 1);

    panel.volumeSlider->setValue(50);
    EXPECT_FLOAT_EQ(manager.audioSource()->volume(), 0.5f);
    EXPECT_EQ(panel.savedVolumeValue, 50);
    // ReLoad restores the saved value of 50.
    panel.ReLoad();
    EXPECT_EQ(panel.volumeSlider->value(), 50) << "reopening must not jump back to full volume";
    EXPECT_FLOAT_EQ(manager.audioSource()->volume(), 0.5f);
}

TEST_F(SettingsMusicTest, EachStyleNameChoosesItsStyle)
{
    // One rock clip is added so that all three known styles have something to play.
    MusicManager& manager = makeManager({.rock = 1});
    SettingsMusicPanel& panel = makePanel();
    struct Choice {
        int index;
        std::string_view style;
    };
    // Country comes last among the known styles, so the unknown entry after it has a definite list
    // to leave in place.
    for (const Choice choice :
         {Choice{1, "Energetic"}, Choice{2, "RockElectronic"}, Choice{0, "Country"}, Choice{3, ""}}) {
        panel.dropdown->setValue(choice.index);
        EXPECT_EQ(manager.currentStyle(), choice.style) << choice.index;
    }
    EXPECT_EQ(playing(manager).rfind("Country", 0), 0u) << "an unknown name keeps the list";
}

} // namespace
} // namespace zorvak
