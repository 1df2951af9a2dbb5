#pragma once

// The campaign fight scene's controller: it walks the stage's waves through their phases — the pick phase, the
// deployment, the fight it judges once per second of game time — and ends the stage. A won wave that is not the last
// clears the field and opens the next pick phase; the last won wave pays the stage, raises the progress, saves and
// opens the win result; a lost wave opens the loss result and saves nothing.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/campaign/hero_info_cell.h"
#include "game/campaign/side_spawner.h"
#include "game/campaign/wave_clock.h"
#include "game/units/team/map_team_manager.h"

#include <memory>
#include <vector>

namespace zorvak {

class CampaignScreens;
class GameObject;
class PanelToast;

class CampFightManage : public Behaviour {
public:
    static constexpr float kDeployCameraX = -5;
    static constexpr float kFightCameraSize = 15;
    static constexpr float kFightCameraX = -3;
    static constexpr float kFightGlideSeconds = 2;
    static constexpr int kFreeRerollAdViews = 30;
    static constexpr std::string_view kOpeningShieldCard = "融合_头盔护盾";

    static CampFightManage* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "CampFightManage"; }

    // --- Scene bindings
    Ref<GameObject> endPanel;
    Ref<GameObject> Canvas_三选一;
    Ref<GameObject> Canvas_布阵;
    Ref<GameObject> Canvas_FightUI;
    Ref<GameObject> Canvas_FightEnd;
    Ref<GameObject> 布局障碍物;
    /// The scene's own toast, for the deployment and fight hints.
    Ref<PanelToast> Toast;
    /// The hero info cells of both sides; the scene binds none today.
    std::vector<Ref<HeroInfoCell>> P1HeroInfoList;
    std::vector<Ref<HeroInfoCell>> P2HeroInfoList;
    /// The widgets and camera; owned by the scene, which outlives this controller's calls.
    CampaignScreens* screens = nullptr;

    // --- Phases
    /// Opens the pick phase of the current wave.
    void InitRougou();
    void Pub_RougouStart() { InitRougou(); }
    /// The last offer is taken: the deployment of the wave.
    void Pub_RougouEnd();
    /// The start button: the fight.
    void Pub_Go();
    /// The deployed positions go into the run's line-up; every unit moves under "fightObjs".
    void SavePos();
    /// The end of a judged wave.
    void ShowFightEnd(bool isWin);
    /// Hides the hero info cells of both sides.
    void HideHeroInfo();

    MapTeamManager& teamManager() { return *teamManager_; }
    const WaveClock& clock() const { return clock_; }
    const std::vector<Ref<GameObject>>& heroes() const { return 英雄objList; }
    const std::vector<Ref<GameObject>>& squads() const { return 军团objList; }
    const std::vector<Ref<GameObject>>& enemies() const { return 敌人objList; }

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    /// A scene opened with an empty stage record goes back to the camp, or to the title before a record is loaded.
    void leaveWithoutStage();
    void spawnSides();
    /// The opening shield relic: a level-1 shield skill cast by the first hero at every deployment.
    void 局内道具();
    void spawnLate(float dt);
    void judge(float dt);
    void payStage();
    void clearField();
    void show(Ref<GameObject>& object, bool shown);
    void toast(std::string_view text);
    GameObject* fightObjs() const;

    static inline Ref<CampFightManage> instance_;

    std::unique_ptr<MapTeamManager> teamManager_ = std::make_unique<MapTeamManager>();
    WaveClock clock_;
    float startSize_ = 0;
    std::vector<Ref<GameObject>> 英雄objList;
    std::vector<Ref<GameObject>> 敌人objList;
    std::vector<Ref<GameObject>> 军团objList;
    /// Registries of finished waves, kept until the scene ends: units being destroyed may still ask theirs.
    std::vector<std::unique_ptr<MapTeamManager>> pastRegistries_;
};

} // namespace zorvak
