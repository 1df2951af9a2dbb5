#pragma once

// The stage result: on a win it pays the stage (gold, energy, experience, first-clear unlocks, rolled drops), saves
// and shows the win panel; on a loss it shows the loss panel and pays nothing. Its buttons are the only way out of the
// fight scene: back to the hub, the same stage again, or the next one.

#include "engine/scene/behaviour.h"
#include "game/data/boss_drop_item.h"

#include <string_view>
#include <vector>

namespace zorvak {

class ResultPanels;

class FightEndMan : public Behaviour {
public:
    static constexpr std::string_view kWin = "胜利";
    static constexpr std::string_view kLoss = "失败";
    /// Between two rounds of one stage: the next-round panel alone.
    static constexpr std::string_view kNextRound = "下一回合";

    static FightEndMan* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "FightEndMan"; }

    /// Owned by the scene.
    ResultPanels* panels = nullptr;

    void Setup(std::string_view type, std::vector<BossDropItem> otherDropShows);

    void Btn_Back();
    void Btn_PlayAgain();
    void Btn_NextStage();
    /// The next-round panel's button: the next round of the same stage.
    void Btn_NextRound();

    /// The drops the last win showed: display rows, then the granted ones.
    const std::vector<BossDropItem>& shownDrops() const { return shown_; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void win(std::vector<BossDropItem> shown);

    static inline Ref<FightEndMan> instance_;

    std::vector<BossDropItem> shown_;
};

} // namespace zorvak
