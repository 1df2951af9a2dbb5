/*
 * Redraws the bar from the game state and, on the way, writes `curBattleAddState` for the coming
 * fight. `Refresh` works in a fixed order: round text, heart bars and towers, the fixed bar
 * positions for a side that has lost ten hearts, then the marker, which reads its place back from
 * the bars just set. The live bar registers itself in `instance_`, through which other code
 * reaches it.
 */
#include "game/shop/ladder/cancas_up_bar.h"

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/state/game_man.h"

#include <fmt/format.h>

namespace zorvak {
namespace {

constexpr int kFinalRound = 10;
constexpr int kDefendAt = 10;
constexpr int kTowers = 2;
constexpr float kSliderWithTowers = 34;
constexpr float kSliderWithoutTowers = 2;
constexpr float kGiantX = 211;
constexpr float kBaseX = 280;
constexpr float kMarkerSpan = 2.2f;
constexpr float kMarkerStart = 60;

void hide(const Ref<GameObject>& object)
{
    if (object)
        object->setActive(false);
}

void hideTowers(int towers, const Ref<GameObject>& first, const Ref<GameObject>& second)
{
    // With one tower left the first object goes and the second stays.
    if (towers <= 0) {
        hide(first);
        hide(second);
    } else if (towers == 1) {
        hide(first);
    }
}

float sliderValue(const Ref<Slider>& slider)
{
    return slider ? slider->value() : 0;
}

void setSlider(const Ref<Slider>& slider, float value)
{
    if (slider)
        slider->setValueWithoutNotify(value);
}

} // namespace

int heartShare(int hearts, int heartMax)
{
    // Multiplies before dividing, since both are integers: 25 of 30 gives 2500 / 30 = 83, while 25
    // / 30 would already be 0.
    return heartMax == 0 ? 0 : hearts * 100 / heartMax;
}

void Cancas_UpBar::onCreate()
{
    instance_ = Ref<Cancas_UpBar>(this);
}

void Cancas_UpBar::onDestroy()
{
    // Another bar may have registered since; only the bar that still holds the entry clears it.
    if (instance_.get() == this)
        instance_ = {};
}

float Cancas_UpBar::markerX() const
{
    return FightIcon ? rectTransformOf(*FightIcon).canvasPosition().x - middleX : 0;
}

void Cancas_UpBar::moveMarker(float x)
{
    if (!FightIcon)
        return;
    // The inverse of `markerX`: x counts from the middle, and the height is kept.
    RectTransform& rect = rectTransformOf(*FightIcon);
    rect.setCanvasPosition({middleX + x, rect.canvasPosition().y});
}

void Cancas_UpBar::appendRound(const std::string& text)
{
    if (text_round)
        text_round->text += text;
}

void Cancas_UpBar::Refresh()
{
    P("Cancas_UpBar Refresh()");
    GameMan& game = GameMan::Instance();
    const int round = game.curSmallStageIndex + 1;
    if (text_round)
        text_round->text = fmt::format("第{}轮", round);
    // Reinforcement has no fight to prepare, so it leaves before hearts, towers and
    // `curBattleAddState` are touched.
    if (game.isNeedShopTo10) {
        appendRound(" (阵容补强中)");
        hide(fightBar);
        return;
    }
    if (round == kFinalRound && text_round)
        text_round->text = "最终决战";
    // A match entered without both sides set up shows full hearts and towers.
    const BattlePlayerData fresh{.heartCount = game.heartMax, .towerCount = kTowers};
    const BattlePlayerData& left = game.battleLeftData ? *game.battleLeftData : fresh;
    const BattlePlayerData& right = game.battleRightData ? *game.battleRightData : fresh;
    const int leftLost = game.heartMax - left.heartCount;
    const int rightLost = game.heartMax - right.heartCount;
    P(fmt::format("leftLost:{}", leftLost));
    P(fmt::format("rightLost:{}", rightLost));
    setSlider(slider_p1, static_cast<float>(heartShare(left.heartCount, game.heartMax)));
    setSlider(slider_p2, static_cast<float>(heartShare(right.heartCount, game.heartMax)));
    // Emptied before the cases below, so that a round in which none of them applies does not keep
    // the last round's addition.
    game.curBattleAddState.clear();
    hideTowers(left.towerCount, P1Tower1, P1Tower2);
    hideTowers(right.towerCount, P2Tower1, P2Tower2);
    // From ten lost hearts on, the bar leaves the exact share and stands at 34 with both towers or
    // at 2 with fewer.
    if (leftLost >= kDefendAt)
        setSlider(slider_p1, left.towerCount >= kTowers ? kSliderWithTowers : kSliderWithoutTowers);
    if (rightLost >= kDefendAt)
        setSlider(slider_p2, right.towerCount >= kTowers ? kSliderWithTowers : kSliderWithoutTowers);
    // The final round ignores who won last and leaves the marker where it is.
    if (round == kFinalRound) {
        game.curBattleAddState = "最终决战";
        return;
    }
    // The marker moves toward the loser of the last fight. With no winner recorded, neither branch
    // runs and the marker stays.
    if (game.lastFightRoundWinPos == "左") {
        if (rightLost < kDefendAt) {
            // A bar at 80 puts the marker at (100 - 80) * 2.2 + 60 = 104; the same bar on the left
            // side gives -104.
            moveMarker((100 - sliderValue(slider_p2)) * kMarkerSpan + kMarkerStart);
        } else if (right.towerCount >= kTowers) {
            moveMarker(kGiantX);
            game.curBattleAddState = "P2守塔";
            appendRound("-铁巨人助阵");
        } else {
            moveMarker(kBaseX);
            game.curBattleAddState = "P2基地";
            appendRound("-基地进攻战");
        }
    } else if (game.lastFightRoundWinPos == "右") {
        if (leftLost < kDefendAt) {
            moveMarker((100 - sliderValue(slider_p1)) * -kMarkerSpan - kMarkerStart);
        } else if (left.towerCount >= kTowers) {
            moveMarker(-kGiantX);
            game.curBattleAddState = "P1守塔";
            appendRound("-石巨人助阵");
        } else {
            moveMarker(-kBaseX);
            game.curBattleAddState = "P1基地";
            appendRound("-基地保卫战");
        }
    }
}

} // namespace zorvak
