#pragma once

// The fight test bench: units placed in its scene fight each other as soon as it runs, on one open registry, and a
// button adds one more fighter. It switches the process's player-record key to the PC test key, so no flow of the
// game leads here.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/units/team/map_team_manager.h"

#include <memory>
#include <string_view>

namespace zorvak {

class GameObject;

class TestFightManage final : public MonoBase {
public:
    static constexpr std::string_view kSceneName = "TestFight";
    static constexpr std::string_view kRecordKey = "PCPlayerData";
    static constexpr std::string_view kAddedHero = "Prefabs/Hero/Hero_黄毛";
    static constexpr float kTimerWrap = 2;

    static TestFightManage* Instance() { return instance_.get(); }

    /// The placed units are its children.
    Ref<GameObject> heroList;
    std::unique_ptr<MapTeamManager> teamManager;
    float timer = 0;

    void AddHero();

    std::string_view typeName() const override { return "TestFightManage"; }

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void LoadCurUser_PC();
    void ResetHero();
    void enlist(GameObject& unitObject);

    static inline Ref<TestFightManage> instance_;
};

} // namespace zorvak
