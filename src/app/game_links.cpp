#include "app/game_links.h"

#include "engine/scene/world.h"
#include "game/core/state/card_prototypes.h"
#include "game/core/state/game_man.h"
#include "game/core/state/play_type.h"
#include "game/skills/frame/card_text_source.h"
#include "game/skills/frame/player_super_skills.h"
#include "game/units/roster/roster_links.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/tournament/scene_map_list_manage.h"
#include "game/versus/tower/tower_state.h"

namespace zorvak {

void linkGameState()
{
    // The game state fills the card catalogue from the skill classes when it is made.
    registerCardTextSource(skillCardTexts);
    // The ladder fetches the tower data in the game state; the tower's own folder keeps what it read.
    GameMan::setTowerAnswerReader(takeTowerAnswer);
    rosterLinks().heroRecord = [](std::string_view heroCode) -> const HeroData* {
        const GameMan* game = GameMan::Existing();
        const auto& record = game ? game->playData : nullptr;
        if (!record)
            return nullptr;
        for (const HeroData& hero : record->heroDataList)
            if (hero.HeroCode == heroCode)
                return &hero;
        return nullptr;
    };
    // A unit's word to the player goes to the hint line of the versus fight that runs in the current mode.
    rosterLinks().fightHint = [](std::string_view text) {
        const PlayType mode = currentPlayType();
        if (mode == PlayType::对战模式) {
            if (Scene_1V1Fight* ladder = Scene_1V1Fight::Instance())
                ladder->Pub_ShowHint(text);
        } else if (mode == PlayType::锦标赛模式) {
            if (Scene_MapListManage* tournament = Scene_MapListManage::Instance())
                tournament->Pub_ShowHint(text);
        }
    };
}

} // namespace zorvak
