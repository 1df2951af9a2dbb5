#pragma once

// What the pick phase asks of its panels: the squad, hero, free-skill and skill-up offers, the hero picker of a free
// skill, the first-meeting pop-up, the refresh and reroll buttons. The fight scene fills it with its panels; a test
// with a recorder. Defaults do nothing.

#include "game/campaign/camp_reward_man.h"
#include "game/core/catalogue/hero_model.h"

#include <memory>
#include <vector>

namespace zorvak {

using OfferModels = std::vector<std::shared_ptr<const HeroModel>>;

enum class RefreshButton { Footman, Hero, Reward, Relic };

class PickPanels {
public:
    virtual ~PickPanels() = default;

    virtual void hideOffers() {}
    /// `showRefresh`: the offer is the wave's fixed list, which one refresh may turn into a random one.
    virtual void showFootmanOffer(const OfferModels& /*offer*/, bool /*showRefresh*/) {}
    virtual void showHeroOffer(const OfferModels& /*offer*/, bool /*showRefresh*/) {}
    /// The title reads how many free skills may be picked.
    virtual void showSkillOffer(const std::vector<RewardItem>& /*offer*/, int /*picks*/) {}
    virtual void showRelicOffer(const std::vector<RewardItem>& /*offer*/, int /*picks*/) {}
    /// Skill-ups on the free-skill panel, each memo line led by what the skill-up does. Nothing offers this yet.
    virtual void showSkillUpOnSkillPanel(const std::vector<RewardItem>& /*offer*/, int /*picks*/) {}
    /// A free-skill card was taken: it leaves the offer, the title reads the picks left after this one.
    virtual void skillCardTaken(int /*index*/, int /*picksLeft*/) {}
    /// The hero picker for a free skill; it answers through `CampRougouMan::Pub_SkillToHeroEnd`.
    virtual void showSkillToHero(const RewardItem& /*item*/) {}
    virtual void hideSkillToHero() {}
    /// The free-skill panel again, after its skill has gone to a hero.
    virtual void showSkillPanel(bool /*shown*/) {}
    /// The first-meeting pop-up; it answers through `CampRougouMan::ShowNextPanel`.
    virtual void showHeroFirst(const HeroModel& /*hero*/) {}
    virtual void showButton(RefreshButton /*button*/, bool /*shown*/) {}
    virtual void hidePickCanvas() {}
};

} // namespace zorvak
