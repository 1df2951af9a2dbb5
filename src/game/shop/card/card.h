#pragma once

// A skill card that the player owns in a card shop: its icon and level frame, a tap that opens the info panel, a pulse
// while it takes part in a possible fusion, and dragging between the storage box and the hero panels. The card holds
// the very `SkillCard` of the run, so a level raised here is the run's. Every decision (may it leave this panel, is the
// box full, what merges) is the current screen's (`CardHost`); the card only moves and asks.
//
// A card object has the icon image as its first child and the level frame as its second; the rules that raise a card
// rely on that order. While dragged, and while it glides into the storage box, the card is a child of the drag layer
// "LastCard", drawn above everything.

#include "engine/input/pointer_handlers.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"
#include "game/core/log/mono_base.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

class GameObject;
class Label;
class RectTransform;

class Card final : public MonoBase, public ClickHandler, public DragHandler {
public:
    static constexpr std::string_view kStorageTag = "MySkillBox";
    static constexpr std::string_view kHeroPanelTag = "HeroSkillPanel";
    static constexpr std::string_view kDragLayer = "LastCard";
    static constexpr int kStorageLimit = 10;
    static constexpr int kHeroPanelLimit = 3;
    static constexpr float kGlideSeconds = 0.5f;
    static constexpr float kInfoSeconds = 5;

    /// A card below level 1 is an innate card its hero has not unlocked: it stays on its hero and never merges.
    static bool isLocked(const SkillCard& card) { return card.CardLv < 1; }

    std::shared_ptr<SkillCard> skillCard;
    bool isDragging = false;
    glm::vec2 originalPosition{0, 0};
    Ref<GameObject> old_parent;
    std::string old_tag;
    float maxScale = 1.1f;
    float duration = 1;
    bool isBreat = false;
    /// The tile's caption and level mark, kept to what `skillCard` holds whoever changes it; a card below level 1
    /// (an innate card the hero has not unlocked) shows a lock instead of a number. Set by the template.
    Ref<Label> nameText;
    Ref<GameObject> levelBadge;
    Ref<Label> levelText;
    Ref<GameObject> lockMark;

    void Pub_StartBreathing();
    void Pub_StopBreathing();
    bool isGliding() const { return glide_.running; }
    /// Ends a running glide at once, as if its half second had passed: the card settles where it was going.
    void finishGlide();

    /// The frame picture of a card level; empty for a level that keeps the template's frame.
    static std::string levelFrame(int level);
    /// Gives the card object's frame (its second child) the picture of the level, when the level has one.
    static void showLevelFrame(GameObject& cardObj, int level);
    /// Gives the card object's icon (its first child) a picture.
    static void showIcon(GameObject& cardObj, std::string_view iconPath);
    /// The info panel's title: the nickname, and from level 2 on the coloured level.
    static std::string infoTitle(const SkillCard& card);

    /// Finishes the glide of every card still gliding into the storage box, so that a hand-over counts it there.
    static void settleGlidingCards();

    /// Whether a drop on the container would settle the card there: it is not the card's own container, it has room,
    /// and it is not a level-1 card leaving its hero in a versus shop. What a drag lights up for the player.
    bool wouldSettleIn(const GameObject& container) const;

    void onPointerClick(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    std::string_view typeName() const override { return "Card"; }

protected:
    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    struct Glide {
        bool running = false;
        glm::vec2 from{0, 0};
        glm::vec2 to{0, 0};
        float elapsed = 0;
        std::function<void()> done;
    };

    void glideTo(glm::vec2 target, std::function<void()> done);
    void returnHome();
    void remark(GameObject* panel) const;
    void dropOnHeroPanel(GameObject& panel);
    void dropInStorage(GameObject& storage);
    RectTransform& rect() const;
    void showFace() const;

    Glide glide_;
    bool lifted_ = false;
    float pulseTime_ = 0;
};

/// The tagged container under a canvas point: the storage box or a hero panel that is shown; nullptr elsewhere.
GameObject* cardContainerAt(glm::vec2 canvasPoint);
/// The card objects of a container that are not being removed, in child order.
int liveCardCount(const GameObject& container);

} // namespace zorvak
