#pragma once

// What the tournament scene shows of a finished round. `Item_1v1Result` is one row of the round's results: the two
// players of a map, who won (both marks stay on a draw), and the hearts and giants each has left. `panel_JBSRank` is
// the final ranking: one row per place, the player's own row in copper, and the prize text.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/versus/tournament/tournament_prize.h"

#include <vector>

namespace zorvak {

class GameObject;
class Label;

class Item_1v1Result final : public Behaviour {
public:
    Ref<Label> p1UserName;
    Ref<Label> p2UserName;
    std::vector<Ref<GameObject>> p1HeartList;
    std::vector<Ref<GameObject>> p2HeartList;
    std::vector<Ref<GameObject>> p1TownList;
    std::vector<Ref<GameObject>> p2TownList;
    Ref<GameObject> p1_win;
    Ref<GameObject> p2_win;

    void Setup(const MapJudge& map);

    std::string_view typeName() const override { return "Item_1v1Result"; }
};

class panel_JBSRank final : public Behaviour {
public:
    std::vector<Ref<Label>> userNameList;
    Ref<Label> text_prize;

    void Setup(const JBSRecords& ranking, const TournamentPrize& prize);

    std::string_view typeName() const override { return "panel_JBSRank"; }
};

} // namespace zorvak
