#pragma once

// The tip strip of the card shops: a short line typed in over two seconds, held five seconds, then cleared. The card
// drag rules speak through it ("1级技能无法转移(2级可以)"), and a button shows one of the built-in tips at random.
// A tip shown while an earlier one is held keeps the earlier hold's end.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <string>
#include <string_view>

namespace zorvak {

class GameObject;
class Label;

class ShopTip final : public MonoBase {
public:
    static constexpr float kTypeSeconds = 2;
    static constexpr float kHoldSeconds = 5;

    Ref<GameObject> tipPanel;
    Ref<Label> text;
    bool isClosingDelayed = false;
    double delayTime = 0;

    /// The registered strip, or a bare one made on the spot (no panel, no text: it only keeps the typing state) that
    /// is registered from then on. The shop scenes reach their strips through their shop's `shopTip` and never
    /// register them here; a scene load takes a bare strip with it.
    static ShopTip& Instance();

    void ShowTip(std::string_view message);
    void Btn_RandomTip();
    void HideTip();
    void StartFadeOut();

    /// The text typed so far.
    const std::string& shownText() const { return shown_; }

    std::string_view typeName() const override { return "ShopTip"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    void show(std::string value);

    std::string message_;
    std::string shown_;
    bool typing_ = false;
    float typed_ = 0;

    static inline Ref<ShopTip> instance_;
};

/// One of the seven built-in tips on skill cards and the shop, chosen at random.
std::string randomShopTip();

} // namespace zorvak
