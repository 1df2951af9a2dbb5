#pragma once

// What the stage result asks of its panels: the loss panel, and the win panel with the run's heroes, the stage
// statistics and the drop cells. The fight scene fills it; defaults do nothing.

#include "game/core/catalogue/hero_model.h"
#include "game/data/boss_drop_item.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zorvak {

class ResultPanels {
public:
    virtual ~ResultPanels() = default;

    virtual void hideAll() {}
    /// The heroes are those of the run, in pick order; the text is a comment for each bubble.
    virtual void showLost(const std::vector<std::shared_ptr<HeroModel>>& /*heroes*/) {}
    /// Shown drops first (shards, unlocked heroes), then the rolled ones.
    virtual void showWin(const std::vector<std::shared_ptr<HeroModel>>& /*heroes*/,
                         const std::vector<BossDropItem>& /*drops*/)
    {
    }
    /// The next-stage button is shown only when there is a next stage.
    virtual void showNextStage(bool /*shown*/) {}
    /// The panel between two rounds of a stage; no fight of the campaign asks for it.
    virtual void showNextRound() {}
};

} // namespace zorvak
