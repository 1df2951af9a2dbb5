#pragma once

// The win and loss panels of a campaign stage. The win panel shows the run's heroes breathing in a row, a statistics
// row per hero name, and a cell for every drop; the loss panel shows the heroes. With five heroes or more, each hero
// also comments on the outcome in a bubble that drifts across the screen.

#include "engine/scene/ref.h"
#include "game/core/catalogue/hero_model.h"
#include "game/data/boss_drop_item.h"

#include <array>
#include <memory>
#include <vector>

namespace zorvak {

class FightEndMan;
class GameObject;
class SceneBuilder;

struct StageResultPanels {
    static constexpr std::size_t kPortraitSlots = 6;

    struct Panel {
        Ref<GameObject> veil;
        std::array<Ref<GameObject>, kPortraitSlots> heroSkelUIList;
        Ref<GameObject> 弹幕itemList;
    };

    Panel win;
    Panel lost;
    Ref<GameObject> statistics;
    Ref<GameObject> dropItemList;
    Ref<GameObject> noDrops;
    Ref<GameObject> nextStageButton;

    void hideAll();
    void showWin(const std::vector<std::shared_ptr<HeroModel>>& heroes, const std::vector<BossDropItem>& drops);
    void showLost(const std::vector<std::shared_ptr<HeroModel>>& heroes);
};

/// Makes both panels, hidden, on the result canvas, their buttons bound to `end`.
void placeStageResultPanels(SceneBuilder& scene, GameObject& canvas, FightEndMan& end, StageResultPanels& bound);

} // namespace zorvak
