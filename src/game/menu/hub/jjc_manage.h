#pragma once

// The idle battle behind the camp home: up to three of the player's own heroes, each with 99,999,999 hit points,
// fight the waves of the shown stage one after another on its map, judged once a second, until the last wave is
// beaten. The player does nothing; it is scenery. It uses the campaign's stage record as its wave source, which the
// stage start rewrites before a real stage begins.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/campaign/wave_clock.h"
#include "game/units/team/map_team_manager.h"

#include <memory>
#include <vector>

namespace zorvak {

struct MapInfo;
struct MonsterInfo;
struct HeroModel;

class JJCManage : public Behaviour {
public:
    static constexpr int kHeroes = 3;
    static constexpr int kIdleHp = 99'999'999;
    static constexpr float kBossScale = 1.2f;
    static constexpr int kBossHpFactor = 2;

    static JJCManage* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "JJCManage"; }

    /// (Re)starts the battle for a map and stage; a map without mobs leaves the running battle alone.
    void RandomFight(const MapInfo& mapInfo, int curStageNo);
    /// The monsters of the current wave.
    void LoadP2();

    const std::vector<Ref<GameObject>>& heroes() const { return p1英雄objList; }
    const std::vector<Ref<GameObject>>& monsters() const { return p2英雄objList; }
    MapTeamManager& teamManager() { return *teamManager_; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void spawnHero(const std::shared_ptr<HeroModel>& model, int index);
    void spawnMonster(const MonsterInfo& info, const HeroModel& model);
    void ShowFightEnd(bool isWin);
    static void destroyAll(std::vector<Ref<GameObject>>& objects);

    static inline Ref<JJCManage> instance_;

    std::unique_ptr<MapTeamManager> teamManager_ = std::make_unique<MapTeamManager>();
    std::vector<std::unique_ptr<MapTeamManager>> pastRegistries_;
    WaveClock clock_;
    std::vector<Ref<GameObject>> p1英雄objList;
    std::vector<Ref<GameObject>> p2英雄objList;
};

} // namespace zorvak
