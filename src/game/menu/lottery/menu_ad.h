#pragma once

// The older menu's coloured dice: a player who has finished more than three ladder matches may watch one rewarded
// video and then throws the dice for 36 to 88 gold, with 188 more on the lucky 88. `MenuAD` is the throw button's
// behaviour: it asks for the ad and, from then on, hands out the ad's rewards once a second; the reward throws the
// dice on `MenuADPanel`, which shows the throw before and after.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/ad_reward_poll.h"

#include <functional>
#include <string_view>

namespace zorvak {

class MenuADPanel final : public MonoBase {
public:
    using TextSink = std::function<void(std::string_view)>;

    static constexpr int kLowest = 36;
    static constexpr int kHighest = 88;
    static constexpr int kLucky = 88;
    static constexpr int kLuckyGold = 188;

    static MenuADPanel* instance() { return instance_.get(); }

    Ref<GameObject> btn_彩色筛子;
    Ref<GameObject> obj_投掷前;
    Ref<GameObject> obj_投掷后;
    TextSink text_投掷结果;
    TextSink text_奖励;

    void Pub_ShowPanel();
    void Pub_ADReward();
    /// The number of the last throw, 0 before one.
    int lastThrow() const { return lastThrow_; }

    std::string_view typeName() const override { return "MenuADPanel"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<MenuADPanel> instance_;
    int lastThrow_ = 0;
};

class MenuAD final : public MonoBase {
public:
    AdRewardPoll adRewardPoll;
    bool isClickAD = false;

    void Btn_ShowAD();

    std::string_view typeName() const override { return "MenuAD"; }

protected:
    void onCreate() override;
    void onFrame() override;
};

} // namespace zorvak
