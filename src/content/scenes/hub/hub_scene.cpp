// "1TabMain": the hub. The camp home (tab 2) shows the player's purse and level, the chosen stage with its map's
// picture and title plate, a world-chat line and the start button, over the ground of that map. The tab bar at the
// bottom holds the five tabs; the others register their panels in files of their own (hub_tabs.h).

#include "content/battlefield/battlefield_grid.h"
#include "content/builder/scene_builder.h"
#include "content/scenes/hub/hub_chests.h"
#include "content/scenes/hub/hub_tabs.h"
#include "content/widgets/basic_widgets.h"
#include "content/widgets/game/game_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/scene_camera.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/game_settings.h"
#include "game/core/state/game_man.h"
#include "game/data/map_info.h"
#include "game/menu/chests/chapter_chests.h"
#include "game/menu/hub/jjc_manage.h"
#include "game/menu/hub/tab_camp_manage.h"
#include "game/menu/hub/unlock_notice.h"
#include "game/menu/shop/sell_item_cell.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace zorvak {
namespace {

using theme::ButtonRole;

constexpr float kCameraSize = 10;
constexpr float kGroundUnits = 40;
constexpr int kCampTab = 2;
constexpr int kHeroesTab = 3;
constexpr int kLevelTab = 4;
constexpr int kGridNodes = 80;
constexpr float kGridNodeSize = 0.5f;
constexpr float kOtherTabCameraX = 10;
// The camera looks above the idle battle, so that the heroes stand in the open ground between the stage choice and
// the chests rather than behind the panels.
constexpr float kCampCameraY = 3.2f;
constexpr glm::vec2 kMapFrame{420, 280};
constexpr float kMapFrameY = 220;
constexpr float kStageArrowX = 270;
constexpr float kExpFillEnds = 32;
constexpr glm::vec2 kTabButton{142, 104};
constexpr std::array<const char*, 5> kTabNames{"商店", "装备", "营地", "图鉴", "等级"};

const TextLook kHeader{.color = theme::color::kLight, .bold = true, .outlined = true, .wrap = false};

std::function<void(std::string_view)> labelSink(GameObject& object)
{
    Ref<Label> label = object.get<Label>();
    return [label](std::string_view text) {
        if (label)
            label->text = std::string(text);
    };
}

/// The purse and the level along the top.
void addHeader(SceneBuilder& scene, GameObject& home, TabCampManage& camp)
{
    GameObject& bar = scene.place(home, Anchor::Top, {0, -16}, panel(theme::picture::kWood, {718, 120}, "header"));
    // The level takes a tap too, which opens the list of what the player's levels unlock.
    GameObject& level = scene.place(bar, Anchor::Left, {32, 16}, text("等级", {96, 40}, kHeader, "btn_天赋"));
    GameObject& number = scene.place(bar, Anchor::Left, {120, 16}, text("1", {80, 40}, kHeader, "lv"));
    for (GameObject* shown : {&level, &number}) {
        shown->get<Label>()->raycastTarget = true;
        shown->add<Button>().onClick.add([&camp] { camp.Btn_GoPanel_天赋(); });
    }
    camp.Text_palyerLv = labelSink(number);
    GameObject& expFrame =
        scene.place(bar, Anchor::Left, {32, -28}, panel(theme::picture::kProgressFrame, {170, 24}, "expFrame"));
    GameObject& fill = scene.place(expFrame, Anchor::Left, {4, 0},
                                   panel(theme::picture::kProgressFill, {0, 16}, "image_playerExpBar"));
    Ref<RectTransform> fillRect = fill.get<RectTransform>();
    // The fill is a nine-slice that cannot be drawn narrower than its two ends: below that it is left out.
    camp.setExpBarWidth = [fillRect](int width) {
        if (!fillRect)
            return;
        fillRect->object().setActive(width > 0);
        const float shown = std::max(kExpFillEnds, static_cast<float>(width));
        fillRect->setSizeDelta({shown, fillRect->sizeDelta().y});
    };
    camp.Text_gold = labelSink(scene.place(bar, Anchor::Center, {0, 16}, text("0", {180, 40}, kHeader, "Text_gold")));
    scene.place(bar, Anchor::Center, {0, -24},
                text("金币", {180, 32}, {.size = theme::text::kSmall, .color = theme::color::kGold}));
    camp.Text_diamond =
        labelSink(scene.place(bar, Anchor::Right, {-180, 16}, text("0", {140, 40}, kHeader, "Text_diamond")));
    scene.place(bar, Anchor::Right, {-180, -24},
                text("钻石", {140, 32}, {.size = theme::text::kSmall, .color = theme::color::kGold}));
    camp.Text_actionCount =
        labelSink(scene.place(bar, Anchor::Right, {-32, 16}, text("0", {140, 40}, kHeader, "Text_actionCount")));
    scene.place(bar, Anchor::Right, {-32, -24},
                text("体力", {140, 32}, {.size = theme::text::kSmall, .color = theme::color::kGold}));
}

/// The chosen stage: its map's title plate and picture, the arrows and the start button.
void addStageChoice(SceneBuilder& scene, GameObject& home, TabCampManage& camp)
{
    GameObject& plate =
        scene.place(home, Anchor::Top, {0, -160}, picture("0UI/Map/Name/1", {480, 136}, "image_章节艺术字"));
    GameObject& frame = scene.place(home, Anchor::Center, {0, kMapFrameY}, picture("0UI/Map/地图1", kMapFrame, "map"));
    Ref<Image> plateImage = plate.get<Image>();
    Ref<Image> frameImage = frame.get<Image>();
    // The stage's tag hangs from the bottom of the map picture, with the arrows on either side of the picture, so
    // that the ground below stays open for the idle battle.
    GameObject& stageSheet = scene.place(home, Anchor::Center, {0, kMapFrameY - kMapFrame.y / 2 - 8},
                                         panel(theme::picture::kParchment, {344, 112}, "stage"));
    camp.Text_curIndex =
        labelSink(scene.place(stageSheet, Anchor::Center, {0, 16},
                              text("第1关", {300, 56}, {.size = theme::text::kTitle, .bold = true}, "Text_curIndex")));
    camp.Text_关卡分数 = labelSink(scene.place(stageSheet, Anchor::Center, {0, -30},
                                               text("", {300, 36}, {.size = theme::text::kSmall}, "Text_关卡分数")));
    scene.place(stageSheet, Anchor::Center, {-kStageArrowX, kMapFrame.y / 2 + 8},
                button(
                    "◀", ButtonRole::Other, [&camp] { camp.Btn_StageDown(); }, {88, 88}, "Btn_StageDown"));
    scene.place(stageSheet, Anchor::Center, {kStageArrowX, kMapFrame.y / 2 + 8},
                button(
                    "▶", ButtonRole::Other, [&camp] { camp.Btn_StageUp(); }, {88, 88}, "Btn_StageUp"));
    scene.place(home, Anchor::Bottom, {0, 208}, primaryButton("开始战斗", [&camp] { camp.Btn_GoFight(); }, {360, 120}));
    // The versus modes start in the older menu; its way sits in the corner right of the chapter's title plate.
    scene.place(home, Anchor::TopRight, {-8, -144},
                button(
                    "对战", ButtonRole::Other, [&camp] { camp.Btn_Quit(); }, {128, 80}, "Btn_Quit"));
    GameObject& chat = scene.place(home, Anchor::Bottom, {0, 136}, panel(theme::picture::kOverlay, {700, 64}, "chat"));
    GameObject& talk =
        scene.place(chat, Anchor::Center, {0, 0},
                    text("", {660, 48}, {.size = theme::text::kSmall, .color = theme::color::kLight, .bestFit = true},
                         "Text_talk"));
    // The chat lines are our own, with coloured speaker names.
    talk.get<Label>()->rich = true;
    camp.Text_talk = labelSink(talk);
    camp.showMap = [plateImage, frameImage](const MapInfo& map, int) {
        if (plateImage)
            plateImage->picture = map.艺术字Path;
        if (frameImage)
            frameImage->picture = map.MapPath;
    };
}

/// The pop-up of unlock and tutorial notices, hidden until one waits. Its see-details button leads to the hero
/// collection through `openHeroes`; a free skill's notice has only the OK button, in the middle.
void addTagInfo(SceneBuilder& scene, GameObject& canvas, TabCampManage& camp, std::function<void()> openHeroes)
{
    constexpr float kButtonX = 136;
    constexpr float kPicture = 144;
    GameObject& veil = scene.place(canvas, Anchor::Stretch, {0, 0}, shade("Panel_TagInfo"));
    GameObject& sheet = scene.place(veil, Anchor::Center, {0, 0}, panel(theme::picture::kParchment, {600, 600}));
    Ref<Label> heading = scene
                             .place(sheet, Anchor::Top, {0, -48},
                                    text("", {480, 64}, {.size = theme::text::kTitle, .bold = true}, "text_title"))
                             .get<Label>();
    Ref<Image> icon =
        scene.place(sheet, Anchor::Top, {0, -104}, hidden(picture("", {kPicture, kPicture}, "imageIcon"))).get<Image>();
    Ref<GameObject> figure =
        &scene.place(sheet, Anchor::Top, {0, -104}, hidden(holder({kPicture, kPicture}, "skelUI父节点")));
    Ref<Label> content =
        scene.place(sheet, Anchor::Center, {0, -32}, text("", {520, 144}, {.bestFit = true}, "text_content"))
            .get<Label>();
    Ref<GameObject> shown = &veil;
    auto notice = std::make_shared<UnlockNotice>();
    GameObject& details = scene.place(sheet, Anchor::Bottom, {-kButtonX, 40},
                                      button(
                                          "查看详情", ButtonRole::Other,
                                          [shown, notice, openHeroes = std::move(openHeroes)] {
                                              if (!noticeLeadsToHeroes(*notice))
                                                  return;
                                              shown->setActive(false);
                                              openHeroes();
                                          },
                                          {240, 96}, "btn_查看详情"));
    GameObject& ok =
        scene.place(sheet, Anchor::Bottom, {kButtonX, 40},
                    button(
                        "知道了", ButtonRole::Main, [shown] { shown->setActive(false); }, {240, 96}, "btn_OK"));
    Ref<GameObject> detailsButton = &details;
    Ref<RectTransform> okRect = ok.get<RectTransform>();
    camp.showNotice = [shown, heading, content, icon, figure, detailsButton, okRect, notice](const UnlockNotice& next) {
        *notice = next;
        shown->setActive(true);
        heading->text = next.title;
        content->text = next.content;
        icon->object().setActive(false);
        figure->setActive(false);
        const bool freeSkill = next.type == "解锁自由技能";
        detailsButton->setActive(!freeSkill);
        okRect->setAnchoredPosition({freeSkill ? 0 : kButtonX, okRect->anchoredPosition().y});
        std::string iconPath;
        if (next.type == "功能")
            iconPath = "0UI/Hero/Avatar/avatar@01";
        else if (freeSkill) {
            const GameMan* game = GameMan::Existing();
            if (const auto card = game ? game->GetCardModel_dic().find(next.code) : nullptr)
                iconPath = card->IconPath;
        } else if (!showHeroFigure(figure, next.code)) {
            const GameMan* game = GameMan::Existing();
            if (const auto hero = game ? game->heroModel_dic.find(next.code) : nullptr)
                iconPath = hero->IconPath;
        }
        icon->picture = iconPath;
        icon->object().setActive(!iconPath.empty());
    };
    veil.setActive(false);
}

/// With the developer setting, the ways into the three older campaign maps, at the left edge of the open ground.
void addOlderMapButtons(SceneBuilder& scene, GameObject& home, TabCampManage& camp)
{
    if (!gameFlag(setting_key::kDeveloper))
        return;
    constexpr glm::vec2 kSmall{120, 80};
    constexpr std::array<void (TabCampManage::*)(), 3> kMaps{&TabCampManage::Btn_ZhanYi_1, &TabCampManage::Btn_ZhanYi_2,
                                                             &TabCampManage::Btn_ZhanYi_3};
    for (std::size_t i = 0; i < kMaps.size(); ++i) {
        const auto go = kMaps[i];
        const std::string number = std::to_string(i + 1);
        scene.place(
            home, Anchor::Left, {8, -72 - static_cast<float>(i) * 88},
            button(
                "地图" + number, ButtonRole::Other, [&camp, go] { (camp.*go)(); }, kSmall, "Btn_ZhanYi_" + number));
    }
}

/// A tab button's face and caption, repainted as the chosen tab changes.
struct TabFace {
    Ref<Image> face;
    Ref<Label> caption;

    void paint(bool chosen) const
    {
        const theme::ButtonLook look = theme::buttonLook(chosen ? ButtonRole::Main : ButtonRole::Other);
        if (face)
            face->picture = std::string(look.face.picture);
        if (caption)
            caption->color = look.caption;
    }
};

/// A press of tab `index`: the tabs hear of it, then its panel replaces the shown one, or opens over it.
template <std::size_t N>
void switchTab(const std::array<Ref<GameObject>, N>& panels, const std::array<TabFace, N>& faces, GameObject& camera,
               TabCampManage& camp, std::size_t index)
{
    for (std::size_t k = 0; k < panels.size(); ++k)
        if (const HubTabRules other = hubTabRules(static_cast<int>(k)); k != index && other.left)
            other.left();
    const HubTabRules rules = hubTabRules(static_cast<int>(index));
    if (rules.mayOpen && !rules.mayOpen())
        return;
    if (rules.overlay) {
        if (panels[index])
            panels[index]->setActive(true);
    } else {
        for (std::size_t k = 0; k < panels.size(); ++k)
            if (panels[k])
                panels[k]->setActive(k == index);
        // The chosen tab wears the main colour; an overlay leaves the marks as they are.
        for (std::size_t k = 0; k < faces.size(); ++k)
            faces[k].paint(k == index);
        const float cameraX = static_cast<int>(index) == kCampTab ? 0 : kOtherTabCameraX;
        camera.transform().setPosition({cameraX, kCampCameraY, -10});
    }
    if (static_cast<int>(index) == kCampTab)
        camp.Pub_RefrPlayerData();
    if (rules.opened)
        rules.opened();
}

void buildHubScene(SceneBuilder& scene)
{
    GameObject& camera = scene.object("Main Camera");
    camera.add<SceneCamera>().size = kCameraSize;
    camera.transform().setPosition({0, kCampCameraY, -10});
    GameObject& ground = scene.object("Background");
    auto& sprite = ground.add<SpriteRenderer>();
    sprite.setPicture("maps/1/ground");
    sprite.size = {kGroundUnits, kGroundUnits};
    sprite.sortingLayer = -100;
    Ref<SpriteRenderer> groundSprite = &sprite;
    scene.object("Astar").add<BattlefieldGrid>(kGridNodes, kGridNodes, kGridNodeSize);
    // The idle battle is made before the camp home, which starts it when it shows a map.
    scene.object("JJCManage").add<JJCManage>();

    GameObject& canvas = scene.canvas();
    std::array<Ref<GameObject>, kTabNames.size()> panels;
    auto& camp = canvas.add<TabCampManage>();
    addHeader(scene, canvas, camp);
    addStageChoice(scene, canvas, camp);
    addOlderMapButtons(scene, canvas, camp);
    GameObject& over = scene.canvas("Canvas_Over", 5);
    GameObject& notices = scene.canvas("Canvas_Notice", 8);
    ChapterChests& chests = addChapterChests(scene, canvas, notices, camp);
    const auto previous = camp.showMap;
    camp.showMap = [previous, groundSprite, &chests](const MapInfo& map, int stageNo) {
        previous(map, stageNo);
        if (groundSprite)
            groundSprite->setPicture("maps/" + map.Id + "/ground");
        if (JJCManage* idle = JJCManage::instance())
            idle->RandomFight(map, stageNo);
        chests.UpdateBox(map);
    };
    for (std::size_t i = 0; i < kTabNames.size(); ++i)
        if (static_cast<int>(i) != kCampTab) {
            if (const HubTabBuild build = findHubTab(static_cast<int>(i)))
                panels[i] = &build(scene, canvas);
        }

    GameObject& tabs = scene.place(over, Anchor::Bottom, {0, 0}, panel(theme::picture::kWood, {750, 120}, "tabs"));
    Ref<GameObject> cameraObject = &camera;
    // The chosen tab wears the main colour; the tab bar repaints its buttons at every switch.
    auto faces = std::make_shared<std::array<TabFace, kTabNames.size()>>();
    auto heroDot = std::make_shared<Ref<GameObject>>();
    const auto openTab = [panels, cameraObject, faces, heroDot, &camp](std::size_t i) {
        if (static_cast<int>(i) == kHeroesTab && *heroDot)
            (*heroDot)->setActive(false);
        switchTab(panels, *faces, *cameraObject, camp, i);
    };
    addTagInfo(scene, notices, camp, [openTab] { openTab(kHeroesTab); });
    scene.place(notices, Anchor::Center, {0, -240}, toast());
    for (std::size_t i = 0; i < kTabNames.size(); ++i) {
        const float x = (static_cast<float>(i) - 2) * (kTabButton.x + 4);
        const ButtonRole role = static_cast<int>(i) == kCampTab ? ButtonRole::Main : ButtonRole::Other;
        GameObject& tabButton = scene.place(
            tabs, Anchor::Center, {x, 0},
            button(
                kTabNames[i], role, [openTab, i] { openTab(i); }, kTabButton, std::string("tab_") + kTabNames[i]));
        (*faces)[i] = TabFace{.face = tabButton.get<Image>(), .caption = tabButton.getInChildren<Label>()};
        if (const HubTabRules rules = hubTabRules(static_cast<int>(i)); rules.locked && rules.locked())
            scene.place(tabButton, Anchor::TopRight, {12, 14}, picture("ui/lock", {40, 40}, "icon_lock"));
        if (static_cast<int>(i) == kHeroesTab)
            *heroDot = &scene.place(tabButton, Anchor::TopRight, {8, 8},
                                    hidden(picture("ui/badge_new", {36, 36}, "英雄tab红点")));
    }
    camp.openLevelPanel = [openTab] { openTab(kLevelTab); };
    camp.showHeroTabDot = [heroDot] {
        if (*heroDot)
            (*heroDot)->setActive(true);
    };
    for (const Ref<GameObject>& shown : panels)
        if (shown)
            shown->setActive(false);
}

const SceneEntry kHubScene{"1TabMain", Orientation::Portrait, buildHubScene};

} // namespace
} // namespace zorvak
