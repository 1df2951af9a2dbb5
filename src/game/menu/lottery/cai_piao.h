#pragma once

// The older menu's lottery: a host invites the player to stake 10 gold on which side of a random three-against-
// three fight wins. A right guess doubles the pot and offers to play on with it; a wrong one loses it; cashing out
// adds the pot to the gold, and the first cash-out of 10 or more wins the hero 鬼面. The same builder runs an
// unwatched background fight on request. The pot lives only in memory; the stake is saved when it is taken.

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/units/team/map_team_manager.h"

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace zorvak {

class CaiPiao final : public MonoBase {
public:
    using TextSink = std::function<void(std::string_view)>;

    static constexpr int kStake = 10;
    static constexpr float kJudgeSeconds = 1;
    static constexpr int kGreen = 1;
    static constexpr int kRed = 2;
    static constexpr std::array<glm::vec3, 3> kLeftPlaces{{{-6.3f, 0, 0}, {-6.3f, -1.8f, 0}, {-6.3f, -3.6f, 0}}};
    static constexpr std::array<glm::vec3, 3> kRightPlaces{{{2.4f, 0, 0}, {2.4f, -1.8f, 0}, {2.4f, -3.6f, 0}}};
    static constexpr int kCardsPerUnit = 2;

    static CaiPiao* instance() { return instance_.get(); }

    // Bound by the scene.
    Ref<GameObject> canvas_CaiPiao;
    TextSink text_title;
    TextSink text_content;
    Ref<GameObject> heroList;
    Ref<GameObject> Btn_List;
    /// The line over the arena that says, while a bet fight runs, which side the player backs and for what pot.
    Ref<GameObject> betNote;
    TextSink text_betNote;

    int 当前奖池 = 0;
    bool isFight = false;
    bool isFightEnd = false;
    float timer = 0;
    int winer = 0;
    int guessWiner = 0;

    void Pub_ShowPanel();
    void Btn_BuyGreen() { buy(kGreen); }
    void Btn_BuyRed() { buy(kRed); }
    void Btn_Back();
    void Pub_RandomFight();
    void RandomFight(bool isTureFight);
    static void ClearChildren(GameObject& parent);
    /// The judgement's outcome once a side has won: the pot doubles or is lost, and the fight closes.
    void settle(int winner);

    /// Whether a bet holds `Btn_List` hidden: from the bet until a loss or a cash-out.
    bool holdsButtonList() const { return holdsList_; }

    /// The registry of the fight on show, or null before the first.
    MapTeamManager* teamManager() const { return teamManager_.get(); }
    /// The units of the fight on show, left side first.
    const std::vector<Ref<GameObject>>& units() const { return units_; }

    std::string_view typeName() const override { return "CaiPiao"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void buy(int side);
    void judge();
    void closePanel();
    void spawn(const glm::vec3& place, std::string_view tag);
    void showButtonList(bool shown);
    void showBetNote(bool shown);

    static inline Ref<CaiPiao> instance_;

    std::unique_ptr<MapTeamManager> teamManager_;
    /// Registries of earlier fights: a unit about to go may still read its own in the frame it is destroyed.
    std::vector<std::unique_ptr<MapTeamManager>> pastRegistries_;
    std::vector<Ref<GameObject>> units_;
    bool holdsList_ = false;
};

} // namespace zorvak
