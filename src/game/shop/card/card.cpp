/*
 * Moves a skill card between the storage and the hero panels and keeps its face in step with
 * skillCard. onBeginDrag remembers the card's home, tag and position and lifts the card onto the
 * drag layer; onEndDrag looks up the container under the pointer and sends the card home, into a
 * panel or into storage. A drop in storage changes the parent when its glide ends, through the
 * callback that finishGlide runs, so code that needs final places can call settleGlidingCards
 * first. lifted_ tells a real move from a drag that was refused.
 */
#include "game/shop/card/card.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_man.h"
#include "game/shop/card/card_host.h"
#include "game/shop/card/info_panel.h"
#include "game/units/skill/skill_base.h"

#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

constexpr std::string_view kFullStorageTip = "技能仓库已满";
constexpr std::string_view kLevelOneTip = "1级技能无法转移(2级可以)";

bool isHeroPanel(const GameObject* container)
{
    return container && container->compareTag(Card::kHeroPanelTag);
}

} // namespace

GameObject* cardContainerAt(glm::vec2 canvasPoint)
{
    // Storage is searched before the hero panels, so it wins where the two overlap.
    for (std::string_view tag : {Card::kStorageTag, Card::kHeroPanelTag})
        for (GameObject* container : world().findAllWithTag(tag)) {
            auto* area = container->get<RectTransform>();
            if (area && container->activeInHierarchy() && area->canvasBounds().contains(canvasPoint))
                return container;
        }
    return nullptr;
}

int liveCardCount(const GameObject& container)
{
    int count = 0;
    // A child waiting to be destroyed may still be in the list but no longer takes up a slot.
    for (const auto& child : container.children())
        if (!child->isDestroyPending() && child->get<Card>())
            ++count;
    return count;
}

std::string Card::levelFrame(int level)
{
    // Levels 1 to 3 have a frame, so 2 gives "UI/fight/skill_bg_lv2S"; for others the empty result
    // makes showLevelFrame keep the present picture.
    if (level < 1 || level > 3)
        return {};
    return "UI/fight/skill_bg_lv" + std::to_string(level) + "S";
}

void Card::showLevelFrame(GameObject& cardObj, int level)
{
    const std::string frame = levelFrame(level);
    // Child 0 is the icon and child 1 the frame; a card object has to keep that order.
    if (frame.empty() || cardObj.childCount() < 2)
        return;
    if (auto* image = cardObj.child(1).get<Image>())
        image->picture = frame;
}

void Card::showIcon(GameObject& cardObj, std::string_view iconPath)
{
    if (cardObj.childCount() < 1)
        return;
    if (auto* image = cardObj.child(0).get<Image>())
        image->picture = std::string(iconPath);
}

std::string Card::infoTitle(const SkillCard& card)
{
    std::string title = card.CardNickName;
    if (card.CardLv > 1)
        title += " " + skillInfoColor("等级" + std::to_string(card.CardLv));
    return title;
}

void Card::settleGlidingCards()
{
    for (Card* card : world().findAll<Card>())
        if (card->isGliding())
            card->finishGlide();
}

RectTransform& Card::rect() const
{
    return rectTransformOf(object());
}

void Card::onStart()
{
    rectTransformOf(object());
    showFace();
}

void Card::onLateFrame()
{
    showFace();
}

void Card::showFace() const
{
    if (!skillCard)
        return;
    if (nameText && nameText->text != skillCard->CardNickName)
        nameText->text = skillCard->CardNickName;
    const bool unlocked = skillCard->CardLv >= 1;
    if (levelBadge)
        levelBadge->setActive(unlocked);
    if (lockMark)
        lockMark->setActive(!unlocked);
    const std::string level = std::to_string(skillCard->CardLv);
    if (unlocked && levelText && levelText->text != level)
        levelText->text = level;
}

void Card::Pub_StartBreathing()
{
    if (isBreat)
        return;
    pulseTime_ = 0;
    isBreat = true;
}

void Card::Pub_StopBreathing()
{
    if (isBreat)
        transform().setLocalScale({1, 1, 1});
    isBreat = false;
}

void Card::onFrame()
{
    const float step = world().time().deltaTime;
    if (isBreat && duration > 0) {
        // Swells to `maxScale` and back, one `duration` each way, eased in and out.
        pulseTime_ += step;
        // half runs from 0 to 2 over one swell and return. With duration 0.5 and pulseTime_ 1.75,
        // fmod gives 0.75, half is 1.5 and share is 0.5 on the way back; a maxScale of 1.1 then
        // gives a scale of 1.05.
        const float half = std::fmod(pulseTime_, 2 * duration) / duration;
        const float share = half <= 1 ? half : 2 - half;
        const float scale = 1 + (maxScale - 1) * tween::ease(tween::Ease::InOutSine, share);
        transform().setLocalScale({scale, scale, 1});
    }
    if (glide_.running) {
        glide_.elapsed += step;
        const float share = std::min(1.0f, glide_.elapsed / kGlideSeconds);
        rect().setCanvasPosition(glide_.from + (glide_.to - glide_.from) * tween::ease(tween::kDefaultEase, share));
        if (share >= 1)
            finishGlide();
    }
}

void Card::glideTo(glm::vec2 target, std::function<void()> done)
{
    // A glide still running is replaced and its done is dropped, so finishGlide has to come first
    // where that callback matters.
    glide_ = {.running = true, .from = rect().canvasPosition(), .to = target, .elapsed = 0, .done = std::move(done)};
}

void Card::finishGlide()
{
    if (!glide_.running)
        return;
    glide_.running = false;
    rect().setCanvasPosition(glide_.to);
    // Moved out, with running already false, because done may itself start a glide, which would
    // overwrite glide_ and the function being run.
    std::function<void()> done = std::move(glide_.done);
    if (done)
        done();
}

void Card::onPointerClick(const PointerEvent&)
{
    if (isDragging || !skillCard)
        return;
    CardHost* host = CardHost::current();
    const bool canRaise = host && host->IsCanCardLvUp(*skillCard);
    const bool canFuse = host && host->Pub_IsCanRongHe(object(), *skillCard);
    if (InfoPanel* panel = InfoPanel::instance())
        panel->ShowInfo(object(), skillCard, infoTitle(*skillCard), static_cast<int>(kInfoSeconds), canRaise, true,
                        canFuse);
}

void Card::onBeginDrag(const PointerEvent&)
{
    // A card picked up again while it glides settles first, so that it is never between two containers.
    finishGlide();
    isDragging = true;
    // Stays false for a locked card or a missing layer; onDrag and onEndDrag then leave the card
    // in its container.
    lifted_ = false;
    if (skillCard && isLocked(*skillCard))
        return;
    // Read before the parent changes; dropInStorage glides back to it when the storage is full.
    originalPosition = rect().canvasPosition();
    GameObject* layer = world().find(kDragLayer);
    if (!layer) {
        PRed("找不到名为 LastCard 的游戏对象。");
        return;
    }
    old_parent = Ref<GameObject>(object().parent());
    // Copied as text, so that the rules for leaving a hero panel still work if the old container
    // is destroyed during the drag.
    old_tag = old_parent ? old_parent->tag() : std::string();
    rect().setParentKeepingPlace(layer);
    lifted_ = true;
}

void Card::onDrag(const PointerEvent& event)
{
    if (lifted_)
        rect().setCanvasPosition(event.position);
}

void Card::remark(GameObject* panel) const
{
    CardHost* host = CardHost::current();
    if (host && host->isVersusShop() && isHeroPanel(panel))
        host->Pub_RongHeShow(*panel);
}

void Card::returnHome()
{
    if (old_parent)
        rect().setParentKeepingPlace(old_parent.get());
}

void Card::onEndDrag(const PointerEvent& event)
{
    isDragging = false;
    Pub_StopBreathing();
    if (!lifted_)
        return;
    lifted_ = false;
    GameObject* home = old_parent ? old_parent.get() : nullptr;
    GameObject* target = cardContainerAt(event.position);
    CardHost* host = CardHost::current();
    const bool versus = host && host->isVersusShop();
    if (!target || target == home) {
        returnHome();
        remark(home);
        return;
    }
    // In a versus shop a level 1 card may not leave its hero panel, neither for storage nor for
    // another panel. versus being true implies that host is not null.
    if (old_tag == kHeroPanelTag && skillCard && skillCard->CardLv == 1 && versus) {
        host->ShowTip(kLevelOneTip);
        returnHome();
        return;
    }
    if (isHeroPanel(target))
        dropOnHeroPanel(*target);
    else
        dropInStorage(*target);
}

// Applies the rules of a release to a card still in the hand, without moving anything; a change to
// the limits or to the level 1 rule has to be made both here and in the drop methods.
bool Card::wouldSettleIn(const GameObject& container) const
{
    if (!isDragging || (old_parent && old_parent.get() == &container))
        return false;
    const CardHost* host = CardHost::current();
    const bool versus = host && host->isVersusShop();
    if (old_tag == kHeroPanelTag && skillCard && skillCard->CardLv == 1 && versus)
        return false;
    if (isHeroPanel(&container))
        return liveCardCount(container) < kHeroPanelLimit;
    if (container.compareTag(kStorageTag))
        return liveCardCount(container) < kStorageLimit;
    return false;
}

void Card::dropOnHeroPanel(GameObject& panel)
{
    // The card hangs on the drag layer at this point and is not counted, so the test asks for room
    // for one more.
    if (liveCardCount(panel) >= kHeroPanelLimit)
        returnHome();
    else
        rect().setParentKeepingPlace(&panel);
    transform().setLocalScale({1, 1, 1});
    // Both panels are marked again, as the move can change what each of them holds.
    if (old_tag == kHeroPanelTag)
        remark(old_parent ? old_parent.get() : nullptr);
    remark(&panel);
}

void Card::dropInStorage(GameObject& storage)
{
    CardHost* host = CardHost::current();
    const bool versus = host && host->isVersusShop();
    if (liveCardCount(storage) >= kStorageLimit) {
        if (versus)
            host->ShowTip(kFullStorageTip);
        glideTo(originalPosition, [this] { returnHome(); });
        return;
    }
    // Held as a Ref, since the storage may be destroyed while the glide runs; the callback then
    // sends the card home.
    Ref<GameObject> box(&storage);
    glideTo(rectTransformOf(storage).canvasPosition(), [this, box] {
        if (!box) {
            returnHome();
            return;
        }
        rect().setParentKeepingPlace(box.get());
        transform().setLocalScale({1, 1, 1});
        CardHost* settledHost = CardHost::current();
        if (settledHost && settledHost->isVersusShop())
            settledHost->CheckLVUP(object());
    });
    // Need not wait for the glide to end: the card left the panel when it was lifted.
    if (old_tag == kHeroPanelTag)
        remark(old_parent ? old_parent.get() : nullptr);
}

} // namespace zorvak
