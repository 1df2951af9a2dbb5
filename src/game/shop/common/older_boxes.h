#pragma once

// The shop's first widgets, from before the offer slots and the card widget's own info: a row of five cards for sale
// (`SellBox`), a row of owned cards (`SkillCardBox`), a hero's box (`HeroBox`), and two detectors that show a card's
// text while the pointer rests on it. No shop of this game places them; they still work where a scene puts them.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/catalogue/skill_card.h"

#include <string>
#include <string_view>

namespace zorvak {

class GameObject;

class SellBox final : public Behaviour {
public:
    /// The card for sale shows "2": every card cost two then.
    static constexpr std::string_view kPriceText = "2";
    static constexpr int kCards = 5;

    Ref<GameObject> Bg;
    /// Template of a card for sale: child 0's child 1 the picture, child 1's child 0 the price text, a `Card` on it.
    std::string beforeCardPrefab;

    void InitCards();
    /// Empties the row and fills it anew.
    void RefreshCards();
    Ref<GameObject> CreateCard(const std::string& name, const std::string& Imagepath, const SkillCardModel& cardModel);

    std::string_view typeName() const override { return "SellBox"; }
};

class SkillCardBox final : public Behaviour {
public:
    Ref<GameObject> Bg;
    std::string beforeCardPrefab;

    Ref<GameObject> CreateCard(const std::string& name, const std::string& Imagepath);

    std::string_view typeName() const override { return "SkillCardBox"; }
};

class HeroBox final : public Behaviour {
public:
    Ref<GameObject> Bg;

    std::string_view typeName() const override { return "HeroBox"; }
};

/// On an offer named "SellCard1" to "SellCard5": the offer's text while the pointer is on it.
class SellCardMouseHoverDetector final : public Behaviour {
public:
    /// The offer of an object name: "SellCard1" to "SellCard5" are 0 to 4, any other name 0.
    static int slotOf(std::string_view objectName);

    void OnMouseEnter();
    void OnMouseExit();

    std::string_view typeName() const override { return "SellCardMouseHoverDetector"; }
};

/// On a card object: its card's text while the pointer is on it.
class SkillCardMouseHoverDetector final : public Behaviour {
public:
    void OnMouseEnter();
    void OnMouseExit();

    std::string_view typeName() const override { return "SkillCardMouseHoverDetector"; }
};

} // namespace zorvak
