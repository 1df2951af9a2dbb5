#pragma once

// What a card asks of the screen it lies on. A card in a shop (or on the older campaign map) holds no rules of its
// own: whether it may be raised or fused, what its info panel's buttons do, where its tips go and what a drop into the
// storage box sets off are answered by the screen of the current play mode, which registers itself here while it
// lives. A mode without a screen registered answers nothing, and its cards only move.

#include "game/core/catalogue/skill_card.h"
#include "game/core/state/play_type.h"

#include <string>
#include <string_view>

namespace zorvak {

class GameObject;

class CardHost {
public:
    virtual ~CardHost() = default;

    /// The screen registered for the mode, or nullptr.
    static CardHost* forPlayType(PlayType type);
    /// The screen of the mode the run is in now.
    static CardHost* current();
    static void add(PlayType type, CardHost* host);
    /// Forgets the host, under whatever mode it was registered.
    static void remove(const CardHost* host);

    /// The shops of the versus modes speak through a tip strip, refuse to take a level-1 card off a hero, re-mark
    /// fusions after a drag and merge cards dropped into storage; the older campaign map does none of this.
    virtual bool isVersusShop() const { return true; }
    /// A screen whose cards can only be raised: their info panel offers the level-up alone.
    virtual bool offersOnlyLevelUp() const { return false; }

    virtual bool IsCanCardLvUp(const SkillCard& card) = 0;
    virtual bool Pub_IsCanRongHe(GameObject& /*cardObj*/, const SkillCard& /*card*/) { return false; }
    virtual void Pub_CardUp(const std::string& cardID) = 0;
    virtual void Pub_CardDel(const std::string& /*cardID*/) {}
    virtual void Pub_RongHe(GameObject& /*cardObj*/) {}
    virtual void Pub_Btn_ShowRongHeTable(const std::string& /*skillName*/, int /*skillLv*/) {}
    virtual void Pub_ShowSkillInfo(const SkillCardModel& /*model*/) {}
    virtual void ShowTip(std::string_view /*text*/) {}
    /// The merge check after a card settled in the storage box.
    virtual void CheckLVUP(GameObject& /*cardObj*/) {}
    /// Re-marks the cards of a hero panel that form a possible fusion.
    virtual void Pub_RongHeShow(GameObject& /*panel*/) {}
};

} // namespace zorvak
