#pragma once

// A versus fight scene's test: a new player's record loaded into the game state, and the fight's time scale and
// deployment flag put back afterwards.

#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"

#include <memory>

namespace zorvak {

class VersusSceneFixture : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
    }

    void TearDown() override
    {
        world().setTimeScale(1);
        Constant::isFightStart = false;
        CoreTest::TearDown();
    }
};

} // namespace zorvak
