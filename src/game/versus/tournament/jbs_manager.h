#pragma once

// The tournament for the whole process: the other players of the field (at most seven), the player's own record, the
// round number, the player's side on map 0, the origins of the four maps, and the hero positions remembered from
// earlier rounds. It is the only thing that carries a tournament from one scene to the next: the entry fills it, the
// shop counts its rounds, the round scene, the map fights and the results read and change it.

#include "engine/scene/ref.h"
#include "game/core/records/lineup.h"
#include "game/core/state/game_manager_base.h"
#include "game/core/state/ordered_map.h"
#include "game/versus/protocol/server_records.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// One player of a tournament.
struct JBSPlayerData {
    static constexpr int kHearts = 5;
    static constexpr int kGiants = 2;

    bool isMe = false;
    /// A bye; only the round scene makes one.
    bool isLunKong = false;
    std::string shortName;
    Ladder ladder;
    /// The line-up of each round, index = round − 1.
    std::vector<SamllStagePlayerData> roundDatas;
    int battleTownCount = kGiants;
    bool battleJDLive = true;
    int battleHeartCount = kHearts;
};

/// The field of a tournament of four maps: its lists of players, the player's own record, the round, the player's
/// side ("左" or "右") and map, the origins of the four maps, and the hero positions the player chose on each side.
struct TournamentField {
    std::vector<std::shared_ptr<JBSPlayerData>> playerDataList;
    std::vector<std::shared_ptr<JBSPlayerData>> livePlayerList;
    std::vector<std::shared_ptr<JBSPlayerData>> dealDataList;
    std::shared_ptr<JBSPlayerData> meData;
    std::string curMapName;
    int curRoundNo = 0;
    std::string curMePos;
    std::vector<glm::vec3> mapPosList;
    OrderedMap<std::string, glm::vec3> dic_Left_HeroName_pos;
    OrderedMap<std::string, glm::vec3> dic_Right_HeroName_pos;
};

class JBSManager final : public GameManagerBase, public TournamentField {
public:
    static constexpr int kMaps = 4;
    static constexpr float kMapSpacing = 80;

    /// The tournament state, made with its kept object on first use.
    static JBSManager& Instance();
    static JBSManager* Existing() { return instance_.get(); }

    /// Starts a new tournament: round 0, the player alone with five hearts; the remembered positions stay.
    void InitJBS();

    /// The first three UTF-16 units of a name, the whole name when it is shorter than four.
    static std::string GetShortName(std::string_view name);

    std::string_view typeName() const override { return "JBSManager"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<JBSManager> instance_;
};

} // namespace zorvak
