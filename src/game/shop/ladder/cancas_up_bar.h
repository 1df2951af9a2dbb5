#pragma once

// The match bar at the top of the ladder shop: the round, both sides' hearts as bars draining from the middle, their
// towers, and a marker between the bars. At every round start it also decides what the coming fight adds to the
// field (a tower giant, a castle, or both castles in the final round), which the ladder fight reads.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <string>

namespace zorvak {

class GameObject;
class Label;
class Slider;

class Cancas_UpBar final : public MonoBase {
public:
    static Cancas_UpBar* instance() { return instance_.get(); }

    Ref<Label> text_round;
    Ref<Slider> slider_p1;
    Ref<Slider> slider_p2;
    Ref<GameObject> P1Tower1;
    Ref<GameObject> P1Tower2;
    Ref<GameObject> P2Tower1;
    Ref<GameObject> P2Tower2;
    Ref<GameObject> FightIcon;
    Ref<GameObject> fightBar;
    /// The canvas x of the middle of the screen, where the marker's x of 0 stands.
    float middleX = 960;

    void Refresh();

    /// The marker's x, counted from the middle of the screen.
    float markerX() const;

    std::string_view typeName() const override { return "Cancas_UpBar"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void moveMarker(float x);
    void appendRound(const std::string& text);

    static inline Ref<Cancas_UpBar> instance_;
};

/// The share of hearts left as the bars show it, 0 to 100; nothing for a side with no heart maximum.
int heartShare(int hearts, int heartMax);

} // namespace zorvak
