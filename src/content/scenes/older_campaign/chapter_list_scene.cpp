// "2ZhanYiList": the chapter list of the older campaign, over the shrine's ground. A chapter card with its picture
// and progress opens the chapter's stage panel, twenty numbered buttons of which those the progress reaches start a
// forest stage. The top strip holds the way back, the chapter's introduction, the hero collection and, with the
// developer setting, the three older maps.

#include "content/builder/scene_builder.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/older/camp_list_manage.h"
#include "game/core/game_settings.h"
#include "game/data/chapter_record.h"

#include <array>
#include <memory>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr float kCameraSize = 5.625f;
constexpr float kGroundUnits = 40;
constexpr std::string_view kGround = "maps/12/ground";
// The heights fill the card exactly. The picture ends 40 + 320 = 360 below the top; the title's
// upper edge is 184 + 56 = 240 above the bottom, which is also 360 from the top. A taller picture
// would run into the title.
constexpr glm::vec2 kChapterCard{760, 600};
constexpr glm::vec2 kChapterPicture{480, 320};
constexpr glm::vec2 kStagePanel{1120, 760};
constexpr glm::vec2 kStageButton{176, 104};
constexpr int kStageColumns = 5;
// Twenty buttons in five columns give four rows. The centring numbers 2 and 1.5 in `addStagePanel`
// are the middle column and the middle between the rows, so they depend on both constants.
constexpr int kMaxStageButtons = 20;
constexpr float kClosedAlpha = 0.5f;
constexpr glm::vec2 kTopButton{232, 88};

const TextLook kCardTitle{.size = theme::text::kTitle, .bold = true, .wrap = false};

Ref<Label> labelOf(GameObject& object)
{
    return object.get<Label>();
}

void addGround(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, 0, -10});
    auto& ground = scene.object("bg").add<SpriteRenderer>();
    ground.setPicture(std::string(kGround));
    ground.size = {kGroundUnits, kGroundUnits};
    // The low layer keeps the ground behind sprites on higher layers.
    ground.sortingLayer = -100;
}

/// The one chapter card; `showChapterRows` fills it.
void addChapterCard(SceneBuilder& scene, GameObject& canvas, CampListManage& list)
{
    GameObject& rows =
        scene.place(canvas, Anchor::Center, {0, -48}, panel(theme::picture::kParchment, kChapterCard, "itemList"));
    // One chapter record shared by the picture, the button and `showChapterRows`. The click
    // handlers are made before there is any chapter to show; sharing the record lets them pass on
    // whatever was filled in last, where a copy would stay as empty as it is now.
    auto chapter = std::make_shared<ZhanYiData>();
    // The qualified name is needed: the variable `picture` is already in scope in its own
    // initializer and would hide the function.
    GameObject& picture = scene.place(rows, Anchor::Top, {0, -40},
                                      ::zorvak::picture(shrineChapter().ImagePath, kChapterPicture, "btn_InfoShow"));
    Ref<Image> image = picture.get<Image>();
    Ref<Label> title =
        labelOf(scene.place(rows, Anchor::Bottom, {0, 184}, text("", {600, 56}, kCardTitle, "text_title")));
    Ref<Label> progress =
        labelOf(scene.place(rows, Anchor::Bottom, {0, 136}, text("", {600, 40}, {}, "text_progress")));
    // Turns the picture itself into a button, with the same action as the one below it.
    picture.add<Button>().onClick.add([&list, chapter] { list.Pub_ZhanYiInfoClick(*chapter); });
    scene.place(rows, Anchor::Bottom, {0, 24},
                primaryButton("进入", [&list, chapter] { list.Pub_ZhanYiInfoClick(*chapter); }, {288, 104}));
    // Fills the card from the first row; further rows are not shown. An empty list leaves the card
    // and the shared record as they were.
    list.showChapterRows = [chapter, image, title, progress](const std::vector<ChapterRow>& shown) {
        if (shown.empty())
            return;
        *chapter = shown.front().model;
        image->picture = chapter->ImagePath;
        title->text = chapter->Name + " · " + chapter->Code;
        // Shows how many stages the chapter has, so a count of 20 reads "共20关".
        progress->text = "共" + std::to_string(chapter->StageCount) + "关";
    };
}

/// The stage panel: twenty numbered buttons, the closed ones faded and switched off.
void addStagePanel(SceneBuilder& scene, CampListManage& list)
{
    // Order 8 lies over the top strip at 5, so the veil covers the strip while the panel is open.
    GameObject& canvas = scene.canvas("Canvas_Stages", 8);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, hidden(shade("panel_小人信息介绍")));
    list.panel_小人信息介绍 = &veil;
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kWood, kStagePanel, "panel"));
    Ref<Label> heading = labelOf(scene.place(sheet, Anchor::Top, {0, -40}, title("选择关卡", {720, 72}, "text_title")));
    scene.place(sheet, Anchor::TopRight, {-24, -24},
                roundButton(
                    theme::picture::kClose, [&list] { list.Btn_CloseStagePanel(); }, "btn_close"));
    // The grid is 1120 - 96 = 1024 wide. Five buttons with gaps need 5 * 176 + 4 * 24 = 976, and
    // four rows need 4 * 104 + 3 * 24 = 488 of the 560 height.
    GameObject& grid = scene.place(sheet, Anchor::Center, {0, -40},
                                   panel(theme::picture::kParchment, {kStagePanel.x - 96, 560}, "itemList"));
    auto buttons = std::make_shared<std::array<Ref<GameObject>, kMaxStageButtons>>();
    for (int i = 0; i < kMaxStageButtons; ++i) {
        // Stages count from one, the array from zero. The click handler captures this number by
        // value, so button 0 of the array starts stage 1.
        const int curNo = i + 1;
        const int row = i / kStageColumns;
        const int column = i % kStageColumns;
        // Positions are measured from the centre of the grid, 200 apart across and 128 down. For i
        // = 7 the row is 1 and the column 2, giving x = 0 and y = 0.5 * 128 = 64; the first button
        // lies at (-400, 192) and the last at (400, -192).
        const float x = (static_cast<float>(column) - 2) * (kStageButton.x + 24);
        const float y = (1.5f - static_cast<float>(row)) * (kStageButton.y + 24);
        (*buttons)[static_cast<std::size_t>(i)] =
            &scene.place(grid, Anchor::Center, {x, y},
                         button(
                             std::to_string(curNo), ButtonRole::Other, [&list, curNo] { list.Btn_Clike(curNo); },
                             kStageButton, "stage_" + std::to_string(curNo)));
    }
    // Reuses the same twenty buttons for whichever chapter is opened. Entry i of `stages` belongs
    // to the button numbered i + 1, so the list has to be in stage order. A shorter list hides the
    // buttons left over; entries past the twentieth get no button.
    list.showStagePanel = [buttons, heading](const ZhanYiData& chapter, const std::vector<StageButton>& stages) {
        heading->text = chapter.Name + " · 选择关卡";
        for (std::size_t i = 0; i < buttons->size(); ++i) {
            GameObject& shown = *(*buttons)[i];
            const bool exists = i < stages.size();
            shown.setActive(exists);
            // Must come before `stages[i]` is read, which would otherwise run past the end of a
            // short list.
            if (!exists)
                continue;
            const bool open = stages[i].open;
            shown.get<Button>()->setInteractable(open);
            Image& face = *shown.get<Image>();
            // Set in both cases, because a button faded on an earlier opening has to return to
            // full strength once its stage is open.
            face.color.a = open ? 1 : kClosedAlpha;
        }
    };
}

void addIntroPanel(SceneBuilder& scene, CampListManage& list)
{
    // Order 9 puts the introduction over both the strip and the stage panel.
    GameObject& canvas = scene.canvas("Canvas_Intro", 9);
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, hidden(shade("panel_战役介绍")));
    list.panel_战役介绍 = &veil;
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {880, 560}));
    scene.place(sheet, Anchor::Top, {0, -48}, text("战役说明", {600, 64}, {.size = theme::text::kTitle, .bold = true}));
    scene.place(sheet, Anchor::Center, {0, 16},
                text("选择章节，再选择一个已开放的关卡出战。\n每通关一关，下一关随之开放；已通关的关卡可以再次挑战。",
                     {760, 240}, {.alignment = Alignment::Center}));
    // The button hides the veil directly and does not go through `list`.
    Ref<GameObject> shown = &veil;
    scene.place(sheet, Anchor::Bottom, {0, 40}, primaryButton("知道了", [shown] { shown->setActive(false); }));
}

/// The top strip: back, help, collection and the developer's ways into the maps.
void addTopStrip(SceneBuilder& scene, CampListManage& list)
{
    GameObject& canvas = scene.canvas("Canvas_Over", 5);
    list.canvas_Over = &canvas;
    GameObject& bar = scene.place(canvas, Anchor::Top, {0, 0}, panel(theme::picture::kWood, {1920, 128}, "top"));
    scene.place(bar, Anchor::Left, {24, 4},
                roundButton(
                    theme::picture::kBack, [&list] { list.Btn_Quit(); }, "btn_back"));
    scene.place(bar, Anchor::Left, {128, 4}, title("战役", {240, 72}));
    // The right edge for the next button. Each one placed moves it left by its own width plus 16:
    // from -24 to -200 after the help button, then to -448 after the collection button.
    float right = -24;
    scene.place(bar, Anchor::Right, {right, 4},
                button(
                    "说明", ButtonRole::Other, [&list] { list.Btn_ZhanYiWenHao(); }, {160, 88}, "Btn_ZhanYiWenHao"));
    right -= 160 + 16;
    // The button appears only when a scene is found under that name. Otherwise `right` stays where
    // it is, and the map buttons close up without a gap.
    if (findSceneRecipe(CampListManage::kCollectionScene)) {
        scene.place(
            bar, Anchor::Right, {right, 4},
            button(
                "英雄图鉴", ButtonRole::Other, [&list] { list.Btn_Go_HeroList(); }, kTopButton, "Btn_Go_HeroList"));
        right -= kTopButton.x + 16;
    }
    // Ends the function for ordinary players, so anything meant for everyone has to be added above
    // this line.
    if (!gameFlag(setting_key::kDeveloper))
        return;
    constexpr std::array<void (CampListManage::*)(), 3> kMaps{
        &CampListManage::Btn_ZhanYi_1, &CampListManage::Btn_ZhanYi_2, &CampListManage::Btn_ZhanYi_3};
    // Runs through 2, 1, 0: the test comes before the decrement, so the unsigned index never goes
    // below zero inside the loop. As buttons are placed from right to left, going backwards makes
    // them read 1, 2, 3.
    for (std::size_t i = 3; i-- > 0;) {
        // Copied for the handler, which calls the chosen member function on `list`.
        const auto go = kMaps[i];
        const std::string number = std::to_string(i + 1);
        scene.place(
            bar, Anchor::Right, {right, 4},
            button(
                "地图" + number, ButtonRole::Other, [&list, go] { (list.*go)(); }, {160, 88}, "Btn_ZhanYi_" + number));
        right -= 160 + 16;
    }
}

// The `CampListManage` component is created before the other parts, because each of them stores
// its hooks or panels in it and its buttons refer to it.
void buildChapterListScene(SceneBuilder& scene)
{
    addGround(scene);
    GameObject& canvas = scene.canvas("canvas_mian");
    auto& list = canvas.add<CampListManage>();
    addChapterCard(scene, canvas, list);
    addTopStrip(scene, list);
    addStagePanel(scene, list);
    addIntroPanel(scene, list);
}

const SceneEntry kChapterListScene{std::string(CampListManage::kListScene), Orientation::Landscape,
                                   buildChapterListScene};

} // namespace
} // namespace zorvak
