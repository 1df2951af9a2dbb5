/*
 * Shows the values of the unit that the player taps during a fight. A press goes to select, which
 * remembers the unit, puts the ring on it and opens the panel; from then on onFrame reads the unit
 * again each frame, so changes in health or cooldown need no notice. The portrait is the exception
 * and is rebuilt only when the selected unit changes. The free functions turn unit values into
 * texts, a percentage or an icon path and keep no state.
 */
#include "game/versus/fight/battle_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "game/units/view/hit_effect_follower.h"
#include "game/units/view/world_point.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace zorvak {

namespace {

constexpr std::string_view kHeroMark = "Hero";

void setText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

/// At most two decimals, trailing zeros dropped: 3.5, 2, 0.07.
std::string shortNumber(float value)
{
    std::string text = fmt::format("{:.2f}", static_cast<double>(std::round(value * 100) / 100));
    // Two decimals are always printed, so the loop stops at the dot at the latest and the zeros of
    // whole numbers stay: "100.00" becomes "100." and then "100".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    // A tiny negative value such as -0.001 rounds to "-0.00" and is trimmed to "-0", so its sign
    // is dropped here.
    return text == "-0" ? "0" : text;
}

} // namespace

UnitReadout readoutOf(const HeroBase& unit)
{
    UnitReadout out;
    out.name = fmt::format("{} Lv{}", unit.HeroNickName, unit.HeroLv);
    out.attack = std::to_string(unit.damage);
    out.attackInterval = shortNumber(unit.attackCD) + "s";
    // The shield appears only when above zero: 80 of 100 with a shield of 20 reads "80(20)/ 100",
    // without one "80/ 100".
    out.hitPoints = fmt::format("{}{}/ {}", unit.Hp, unit.Shield > 0 ? fmt::format("({})", unit.Shield) : std::string(),
                                unit.HpMax);
    out.moveSpeed = shortNumber(unit.moveSpeed * 100);
    out.lifeSteal = std::to_string(unit.SuckBlood_baseDamage) + "%";
    // The cast cuts the decimals off and does not round: 12.9 reads "12%".
    out.physicalResist = std::to_string(static_cast<int>(unit.srcPhyResist)) + "%";
    out.magicResist = std::to_string(static_cast<int>(unit.magResist)) + "%";
    out.cooldownCut = std::to_string(unit.skillCDreducePer) + "%";
    return out;
}

// Gives a percentage, so 3 of 12 is 25; it is not capped at 100. The negated test returns 0 for a
// NaN maximum as well as for zero and below.
float cooldownProgress(float current, float maximum)
{
    if (!(maximum > 0))
        return 0;
    return current * 100 / maximum;
}

std::string careerIcon(std::string_view career)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kIcons{{
        {"战士", "0UI/Hero/职业图标/icJob_L@2"},
        {"刺客", "0UI/Hero/职业图标/icJob_L@3"},
        {"射手", "0UI/Hero/职业图标/icJob_L@4"},
        {"法师", "0UI/Hero/职业图标/icJob_L@1"},
        {"辅助", "0UI/Hero/职业图标/icJob_L@5"},
    }};
    for (const auto& [name, icon] : kIcons)
        if (name == career)
            return std::string(icon);
    // An unknown career gives an empty path, on which refresh leaves the icon as it is.
    return {};
}

void BattleController::onCreate()
{
    if (panel_heroInfo)
        panel_heroInfo->setActive(false);
}

void BattleController::ShowPanel(float, float)
{
    if (panel_heroInfo)
        panel_heroInfo->setActive(true);
}

void BattleController::onPointerEvent(const PointerEvent& event, const std::vector<UiHit>& /*hits*/)
{
    if (!Constant::isFightStart || event.phase != PointerPhase::Down)
        return;
    // Every press looks into the battlefield, a press on a widget too: one over empty ground closes the panel.
    select(worldObjectAt(event.position));
}

void BattleController::showRing(bool shown)
{
    if (ring_)
        ring_->setActive(shown);
}

// A null object means empty ground and closes the panel. Otherwise the panel and ring are switched
// on only once the object proves to be a unit.
void BattleController::select(GameObject* tapped)
{
    if (!tapped) {
        if (panel_heroInfo)
            panel_heroInfo->setActive(false);
        showRing(false);
        isShowHeroInfo = false;
        return;
    }
    logInfo("命中对象：{}", tapped->name());
    taraObj = *tapped;
    HeroBase* unit = tapped->get<HeroBase>();
    // Stored even when null, because onFrame tests it before reading any values.
    heroBase = unit;
    if (!unit)
        return;
    // The ring is made at the first selection that needs it and then reused, so one ring moves
    // from unit to unit.
    if (!ring_ && !光圈预制件.empty()) {
        ring_ = world().instantiate(光圈预制件, object().transform().position() + posOffset);
        if (ring_)
            ring_->add<HitEffectFollower>();
    }
    // Runs at each selection, for a new ring and a reused one alike, to make it follow the unit
    // just tapped.
    if (ring_)
        if (auto* follower = ring_->get<HitEffectFollower>())
            follower->Init(kRingForever, *tapped, posOffset);
    if (panel_heroInfo)
        panel_heroInfo->setActive(true);
    showRing(true);
    isShowHeroInfo = true;
}

void BattleController::onFrame()
{
    if (!Constant::isFightStart || !isShowHeroInfo || !heroBase)
        return;
    refresh();
}

void BattleController::showPortrait()
{
    // refresh calls this every frame; without the test the portrait would be deleted and built
    // again each time.
    if (portraitOf_.get() == heroBase.get())
        return;
    portraitOf_ = heroBase;
    GameObject* holder = skelUI父节点.get();
    if (!holder)
        return;
    Common::DeleteAllChildren(*holder);
    const HeroBase& unit = *heroBase;
    // Searching backwards from position 0 can match only at the start: "Hero1" passes, "MyHero"
    // does not. For other units the holder is hidden.
    const bool hero = unit.HeroName.rfind(kHeroMark, 0) == 0;
    holder->setActive(hero);
    if (!hero || !unit.heroModel)
        return;
    if (!findTemplate(unit.heroModel->SkelUIPath)) {
        // No animated portrait drawn for this hero: its icon stands in.
        GameObject& icon = world().createObject("icon", holder);
        RectTransform& rect = rectTransformOf(icon);
        rect.setAnchors({0, 0}, {1, 1});
        // With the anchors on the holder's corners, the negative delta makes the icon 8 smaller
        // than the holder in width and height.
        rect.setSizeDelta({-8, -8});
        icon.add<Image>().picture = unit.heroModel->IconPath;
        return;
    }
    Ref<GameObject> portrait = world().instantiate(unit.heroModel->SkelUIPath, holder);
    if (portrait)
        if (RectTransform* rect = portrait->get<RectTransform>())
            rect->setAnchoredPosition({0, 0});
}

void BattleController::refresh()
{
    const HeroBase& unit = *heroBase;
    showPortrait();
    const UnitReadout out = readoutOf(unit);
    setText(text_name, out.name);
    setText(text_攻击, out.attack);
    setText(text_攻击速度, out.attackInterval);
    setText(text_生命, out.hitPoints);
    setText(text_移动速度, out.moveSpeed);
    setText(text_吸血, out.lifeSteal);
    setText(text_物理抵抗, out.physicalResist);
    setText(text_魔法抵抗, out.magicResist);
    setText(text_技能CD, out.cooldownCut);
    // All rows are hidden first because the loop below only switches rows on; otherwise rows of a
    // unit with more skills would stay visible after a change of selection.
    for (const SkillRow& row : skillShowObjList)
        if (row.row)
            row.row->setActive(false);
    const GameMan& game = GameMan::Instance();
    // A skill and its row share one index, so a skipped skill leaves its row hidden and later ones
    // do not move up. Skills beyond the number of rows are not shown.
    for (std::size_t index = 0; index < skillShowObjList.size() && index < unit.skillList.size(); ++index) {
        const SkillBase* skill = unit.skillList[index].get();
        if (!skill || skill->skillLv == -1)
            continue;
        if (skill->SkillName.empty()) {
            logInfo("异常  skillBase.SkillName == 空");
            continue;
        }
        const SkillRow& row = skillShowObjList[index];
        if (row.row)
            row.row->setActive(true);
        // The fill amount takes a share, not a percentage: 3 of 12 gives 25 and then 0.25.
        if (row.cooldown)
            row.cooldown->setFillAmount(cooldownProgress(skill->cdCur, skill->cdMax) / 100);
        if (row.icon)
            if (const auto card = game.GetValue_cardModel_dic(std::string_view(skill->SkillName)))
                row.icon->picture = card->IconPath;
        if (row.count) {
            // The whole count object is hidden at zero or below, so its text is not seen then.
            row.count->object().setActive(skill->showCount > 0);
            row.count->text = std::to_string(skill->showCount);
        }
        if (image_heroCareerIcon) {
            const std::string icon = careerIcon(unit.HeroCareer);
            if (!icon.empty())
                image_heroCareerIcon->picture = icon;
        }
    }
}

} // namespace zorvak
