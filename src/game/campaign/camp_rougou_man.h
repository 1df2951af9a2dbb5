#pragma once

// The pick phase before every wave: three-card offers of squads, heroes, free skills and skill-ups, as many of each
// as the wave grants, in that order; a refresh of a fixed offer, and a reroll of the free-skill offer (free with
// enough ad views, else paid by a rewarded video). When nothing is left to pick, deployment begins. A hero met for
// the first time is introduced before the phase goes on.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/campaign/pick_panels.h"
#include "game/core/services/ad_reward_poll.h"
#include "game/data/stage_monster_data.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

class CampRougouMan : public Behaviour {
public:
    static constexpr std::string_view kAdReward = "刷新英雄";

    static CampRougouMan* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "CampRougouMan"; }

    /// The panels; owned by the scene.
    PickPanels* panels = nullptr;
    /// The deployment that follows the phase; the fight controller's by default.
    std::function<void()> onPhaseEnd;

    void setup(const StageMonsterData& stageData);
    void ShowNextPanel();

    void Btn_ChooseFootman(int index);
    void Btn_ChooseHero(int index);
    void Btn_ChooseReward(int index);
    void Btn_RefreshFootman();
    void Btn_RefreshHero();
    void Btn_刷新遗物();
    void Btn_RefreshSkill();
    /// The tester's reroll: counts a watched video without showing one and rerolls the free-skill offer.
    void Btn_TestRefreshSkill();
    void Pub_SkillToHeroEnd();
    /// The hero picker's choice: the picked free skill goes to that hero for the rest of the run.
    void Pub_GiveSkill(const std::string& heroName);
    void Pub_ADReward();
    /// No hero of the run can take another free skill.
    static bool noHeroHasRoom();
    static constexpr int kFreeSkillsPerHero = 2;

    int chooFootman = 0;
    int chooHero = 0;
    int chooSkillCount = 0;
    int chooSkillUp = 0;
    bool isClickAD = false;
    OfferModels chooseHeroList;
    OfferModels chooseFMList;
    std::vector<RewardItem> chooseRewardList;

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    bool offerSquads();
    bool offerHeroes();
    bool offerSkills();
    bool offerRelics();
    void endPhase();
    void CheckAD();
    void ShowAD();
    void rerollSkills();
    void Show教程(const HeroModel& hero);

    static inline Ref<CampRougouMan> instance_;

    enum class Showing { Nothing, Squads, Heroes, Skills, SkillToHero, Relics, HeroFirst };

    std::optional<StageMonsterData> stageData_;
    Showing showing_ = Showing::Nothing;
    std::optional<RewardItem> pendingSkill_;
    /// An ad reward rerolled the free-skill offer while the hero picker hid it.
    bool rerolledHidden_ = false;
    AdRewardPoll adRewardPoll_;
};

} // namespace zorvak
