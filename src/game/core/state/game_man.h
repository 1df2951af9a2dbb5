#pragma once

// The one game state of the process, on the kept object "GameManager": the catalogues, the player record, the
// built-in stage list, and everything that passes from one scene to the next (the play mode, the round, the run's
// heroes and cards, the storage box, the shop locks, both sides of a versus match, the ladder history). A scene
// writes these fields, loads the next scene, and that one reads them.

#include "engine/scene/ref.h"
#include "game/core/records/battle_player_data.h"
#include "game/core/records/ladder_history.h"
#include "game/core/records/lineup.h"
#include "game/core/records/player_data.h"
#include "game/core/records/stage_list.h"
#include "game/core/state/fight_totals.h"
#include "game/core/state/game_manager_base.h"
#include "game/core/state/ordered_map.h"
#include "game/core/state/play_type.h"
#include "game/data/chapter_record.h"
#include "game/data/stage_monster_data.h"
#include "platform/random.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameMan final : public GameManagerBase {
public:
    /// Shop slots of the card shops.
    static constexpr int kShopSlots = 5;
    static constexpr int kPoolCopies = 5;
    static constexpr int kHeartMax = 15;
    static constexpr std::string_view kFirstStageGroup = "第一关";
    static constexpr std::string_view kStarterSquads = "FM脚男|FM豪猪|FM苍鹰";
    static constexpr int kSquadCopies = 3;

    /// Reads a tower-data answer of the game server into the versus folder's record; false when it is no such record.
    using TowerAnswerReader = std::function<bool(std::string_view answer)>;

    /// The game state, made with its object on first use (again after its object was destroyed).
    static GameMan& Instance();
    /// The game state if it exists, without making one.
    static GameMan* Existing() { return instance_.get(); }

    bool AppFirstStart = true;
    std::string battleMapScenesName = "4Map1";
    std::string play2Name;
    std::vector<CardModel> cardModelList;
    std::vector<CardModel> src_cardModelList;
    std::vector<bool> cardsLock;
    std::vector<CardModel> lockSCMList;
    bool isNeedShopTo10 = false;
    int curTowerStageIndex = 0;
    std::vector<SamllTowerPlayerData> towerOppoDataList;
    TowerPlayerData towerPlayerData;
    bool IsItemNeedRef = false;
    std::string curBigStageName;
    int curSmallStageIndex = 0;
    PlayType playType = PlayType::战役模式;
    std::vector<stageInfo> stageInfos;
    std::vector<SamllStagePlayerData> stagePlayData;
    std::shared_ptr<PlayerData> playData;
    HeroModels HeroList;
    HeroModels FootmanList;
    std::vector<std::shared_ptr<SkillCard>> skillBoxCards;
    OrderedMap<std::string, StageMonsterData> dic_stageName_stageMonsters;
    /// The chapter of an older chapter launch, whose boss talks on its map.
    std::optional<ZhanYiData> curZhanYiData;
    std::vector<CardModel> camp_shopselllist;
    std::shared_ptr<LadderHis> ladderHis;
    std::optional<LadderResult> curLadderResult;
    OrderedMap<std::string, std::shared_ptr<FightTotals>> dictPlayerTotal_HeroName_HeroBase;
    OrderedMap<std::string, std::shared_ptr<FightTotals>> dictOppoTotal_HeroName_HeroBase;
    int heartMax = kHeartMax;
    std::string curPlayerPos = "左";
    std::shared_ptr<BattlePlayerData> battleLeftData;
    std::shared_ptr<BattlePlayerData> battleRightData;
    std::string lastFightRoundWinPos;
    std::string curBattleAddState;
    /// The PC profile whose file `UpdatePlayer` also writes; empty on the Android kind.
    std::string currentAccountName;

    /// The loaded player record; asking before one is loaded is a bug and throws.
    PlayerData& record() const;

    // --- Start-up and saving
    /// Makes the tables of the other folders ready; needs `playData`.
    void Init();
    /// Saves the whole record under the record key (and, on the PC kind, in the current profile's file).
    void UpdatePlayer();
    /// Loads the ladder history from the store unless one is loaded: a new empty one when nothing is stored, and
    /// after keeping an unreadable text aside.
    LadderHis& EnsureLadderHis();
    /// Writes the ladder history under its key, indented.
    void SaveLadderHis();

    // --- The drawing pool
    void InitCardModel();

    // --- Run set-up and offers
    void InitNewFight();
    void InitBattleData(const StagePlayerData& opponent);
    /// Fetches the tower data for the player's score; on no readable answer it changes nothing and answers false,
    /// so the caller stays where it is and may try again.
    bool InitTowerFight();
    void InitStatg(const std::string& name);
    const std::vector<std::string>& InitwaitChooseHeros();
    const std::vector<std::string>& InitwaitChooseFootman();
    std::shared_ptr<HeroModel> ChooseHero(std::shared_ptr<HeroModel> hero);
    std::vector<std::shared_ptr<const HeroModel>> RandomlySelectHeroModels(int count);
    std::vector<std::shared_ptr<const HeroModel>> RandomlySelectFootmanModels(int count);
    std::vector<CardModel> RandomlySelectCards(int count);
    std::vector<std::shared_ptr<const HeroModel>> GetHeroModels(const std::vector<std::string>& names) const;
    std::vector<std::shared_ptr<const HeroModel>> GetFootmanModels(const std::vector<std::string>& names) const;
    const HeroModels& Pub_GetMyHeros();
    /// The opponent's line-up of the current round; its last round when it has fewer; null when it has none. The
    /// versus fights place its units in it, so that the history keeps where they stood.
    SamllStagePlayerData* GetCurStageplayData();
    /// The current entry of the stage list, or null.
    const stage* GetCurStageHero() const;
    void Init_MapScenes();

    const std::vector<std::string>& waitChooseHeroNameList() const { return waitChooseHeroNameList_; }
    const std::vector<std::string>& waitChooseFootmanNameList() const { return waitChooseFootmanNameList_; }

    /// `count` names of the list: whole shuffled copies, then the head of one more; each name once per copy.
    static std::vector<std::string> SelectRandomHeroes(const std::vector<std::string>& names, int count,
                                                       Random& source = rng());
    static void ShuffleList(std::vector<std::string>& names, Random& source);

    static void setTowerAnswerReader(TowerAnswerReader reader);

    std::string_view typeName() const override { return "GameMan"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    /// The creation steps; once, at the object's creation or at the first `Instance`, whichever comes first.
    void build();
    void InitHeroModel();
    void InitFootmanModel();
    void InitSrcCardModel();
    void LoadStages();
    std::optional<int> heroLevelOf(std::string_view heroCode) const;

    static inline Ref<GameMan> instance_;
    static inline TowerAnswerReader towerAnswerReader_;

    bool built_ = false;
    std::vector<std::string> waitChooseHeroNameList_;
    std::vector<std::string> waitChooseFootmanNameList_;
};

} // namespace zorvak
