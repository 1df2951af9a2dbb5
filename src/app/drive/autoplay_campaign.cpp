#include "app/drive/autoplay_campaign.h"

#include "app/drive/autoplay_ladder.h"
#include "app/drive/autoplay_steps.h"
#include "app/drive/autoplay_tournament.h"
#include "app/drive/autoplay_tower.h"
#include "app/drive/script_driver.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/campaign/camp_reward_man.h"
#include "game/campaign/camp_rougou_man.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/stage_launcher.h"
#include "game/core/state/game_man.h"

#include <fmt/core.h>

#include <array>
#include <string>

namespace zorvak {
namespace {

/// Game time a stage may take before the autoplay gives up.
constexpr float kStageSeconds = 1800;
constexpr float kSceneWaitSeconds = 10;
constexpr float kLookSeconds = 0.25f;
/// How long a deployment is looked at before its check: the camera's glide and the props' fade are over by then.
constexpr float kDeploymentLookSeconds = 1.6f;
constexpr int kCards = 3;
constexpr int kHeroCells = 6;

/// Taps the first shown object of the paths; false when none is shown.
template <std::size_t N>
bool tapFirstShown(ScriptDriver& driver, const std::array<std::string, N>& paths)
{
    for (const std::string& path : paths) {
        if (shownObject(path)) {
            driver.run(tapPath(path));
            return true;
        }
    }
    return false;
}

std::array<std::string, kCards> cardButtons()
{
    std::array<std::string, kCards> paths;
    for (int i = 0; i < kCards; ++i)
        paths[static_cast<std::size_t>(i)] = fmt::format("Canvas_三选一/panel/card_{0}/btn_choose_{0}", i);
    return paths;
}

std::array<std::string, kHeroCells> heroCells()
{
    std::array<std::string, kHeroCells> paths;
    for (int i = 0; i < kHeroCells; ++i)
        paths[static_cast<std::size_t>(i)] = fmt::format("Canvas_三选一/panel_SkillToHero/panel/hero_{}", i);
    return paths;
}

/// A free skill goes to the first hero who can still take one; a full hero's cell takes the tap and keeps the panel.
void tapHeroWithRoom(ScriptDriver& driver)
{
    const auto cells = heroCells();
    const auto& heroes = GameMan::Instance().HeroList;
    for (std::size_t i = 0; i < heroes.size() && i < cells.size(); ++i) {
        const CampHeroReward* reward = CampRewardMan::Find(heroes[i]->HeroName);
        const int held = reward ? static_cast<int>(reward->rewarSkillList.size()) : 0;
        if (held < CampRougouMan::kFreeSkillsPerHero && shownObject(cells[i])) {
            driver.run(tapPath(cells[i]));
            return;
        }
    }
    tapFirstShown(driver, cells);
}

/// A driver command run at every deployment, after a look at the field; empty for none.
struct DeploymentCheck {
    std::string verb;
};

/// One step of play; answers the verdict once the result shows.
std::optional<bool> playStep(ScriptDriver& driver, const DeploymentCheck& check)
{
    if (shownObject("Canvas_FightEnd/panel_win"))
        return true;
    if (shownObject("Canvas_FightEnd/panel_Lost"))
        return false;
    if (shownObject("Canvas_三选一/panel_英雄战场介绍")) {
        driver.run(tapText("知道了"));
        return std::nullopt;
    }
    if (shownObject("Canvas_三选一/panel_SkillToHero")) {
        tapHeroWithRoom(driver);
        return std::nullopt;
    }
    if (shownObject("Canvas_三选一/panel") && tapFirstShown(driver, cardButtons()))
        return std::nullopt;
    if (shownObject("Canvas_布阵/btn_go")) {
        if (!check.verb.empty()) {
            driver.stepSeconds(kDeploymentLookSeconds);
            driver.run(ScriptCommand{.verb = check.verb});
        }
        driver.run(tapPath("Canvas_布阵/btn_go"));
        return std::nullopt;
    }
    driver.stepSeconds(kLookSeconds);
    return std::nullopt;
}

void autoplayCampaign(ScriptDriver& driver, const DeploymentCheck& check)
{
    if (world().scene().name() == kHubScene) {
        // The hub shows its notices at its first frame.
        driver.stepSeconds(kLookSeconds);
        if (shownObject("Canvas_Notice/Panel_TagInfo")) {
            driver.run(tapText("知道了"));
            driver.stepSeconds(kLookSeconds);
        }
        driver.run(tapText("开始战斗"));
        waitForScene(driver, kCampaignScene, kSceneWaitSeconds);
    }
    if (world().scene().name() != kCampaignScene)
        ScriptDriver::fail("autoplay campaign starts in the hub or a stage");
    std::optional<bool> won;
    const bool ended = driver.stepUntil(
        [&] {
            won = playStep(driver, check);
            return won.has_value();
        },
        kStageSeconds);
    if (!ended)
        ScriptDriver::fail("the stage reached no result");
    const int stageNo = CampStageMan::CampStageNo;
    const std::string panel =
        *won ? "Canvas_FightEnd/panel_win/panel/Btn_Back" : "Canvas_FightEnd/panel_Lost/panel/Btn_Back";
    driver.run(tapPath(panel));
    driver.stepUntil([] { return world().scene().name() != kCampaignScene; }, kSceneWaitSeconds);
    fmt::print("campaign stage {}: {}\n", stageNo, *won ? "won" : "lost");
}

} // namespace

void addAutoplayCampaign(ScriptDriver& driver)
{
    driver.addCommand("autoplay", [&driver](const ScriptCommand& command) {
        const std::string what = command.arguments.empty() ? std::string() : command.arguments[0];
        if (what == "ladder") {
            autoplayLadder(driver);
            return;
        }
        if (what == "tower") {
            autoplayTower(driver);
            return;
        }
        if (what == "tournament") {
            autoplayTournament(driver);
            return;
        }
        if (what != "campaign")
            ScriptDriver::fail("autoplay knows \"campaign\", \"ladder\", \"tower\" and \"tournament\"");
        const bool checkHeads = command.arguments.size() > 1 && command.arguments[1] == "heads-clear";
        autoplayCampaign(driver, DeploymentCheck{.verb = checkHeads ? "expect-heads-clear" : ""});
    });
}

} // namespace zorvak
