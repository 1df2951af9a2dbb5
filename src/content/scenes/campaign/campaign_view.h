#pragma once

// The widgets of the campaign fight scene as the wave loop, the pick phase and the result see them: it fills the
// offer cards, the hero picker, the wave bar and the result panels, and moves the camera. Dragging units into place
// belongs to the battlefield view; `beginDrag` and `endDrag` are where its drag handler is bound.

#include "content/scenes/campaign/fight_hud.h"
#include "content/scenes/campaign/hero_first_panel.h"
#include "content/scenes/campaign/offer_card.h"
#include "content/scenes/campaign/skill_to_hero_panel.h"
#include "content/scenes/campaign/stage_result_panels.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/campaign/campaign_screens.h"
#include "game/campaign/pick_panels.h"
#include "game/campaign/result_panels.h"

#include <array>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Label;
class SceneCamera;
class SpriteSceneDragger;
class SpriteRenderer;

class CampaignView : public Behaviour, public CampaignScreens, public PickPanels, public ResultPanels {
public:
    static constexpr int kCards = 3;

    std::string_view typeName() const override { return "CampaignView"; }

    // --- Bindings
    Ref<SceneCamera> camera;
    /// The battle camera on the same object, which glides it.
    Ref<SpriteSceneDragger> dragger;
    Ref<SpriteRenderer> ground;
    Ref<GameObject> offerPanel;
    Ref<Label> offerTitle;
    std::array<OfferCard, kCards> cards;
    Ref<Label> adProgress;
    Ref<GameObject> refreshButton;
    Ref<Label> refreshCaption;
    SkillToHeroPanel heroPicker;
    HeroFirstPanel heroFirst;
    WaveBarView waveBar;
    Ref<Label> stageText;
    StageResultPanels results;

    /// What the offer cards stand for, so that a tap reaches the right handler.
    enum class Offer { None, Squads, Heroes, Skills, Relics };
    Offer offer = Offer::None;
    RefreshButton refreshKind = RefreshButton::Hero;

    /// The ground of the stage's map.
    void showGround();
    void tapCard(int index);
    void tapRefresh();
    void tapHeroCell(int index);

    // --- CampaignScreens
    void showWave(int waveNumber) override;
    void refreshTeamInfo() override;
    /// Each deployment adds one more drag-to-place handler on this object; they all listen.
    void beginDrag() override;
    /// The fight starts: a unit held over blocked ground goes back to its last free spot.
    void endDrag() override;
    void placeCamera(float x, float y) override;
    float cameraSize() const override;
    void setCameraSize(float size) override;
    void glideCamera(float size, float x, float seconds) override;

    // --- PickPanels
    void hideOffers() override;
    void showFootmanOffer(const OfferModels& offer, bool showRefresh) override;
    void showHeroOffer(const OfferModels& offer, bool showRefresh) override;
    void showSkillOffer(const std::vector<RewardItem>& offer, int picks) override;
    void showRelicOffer(const std::vector<RewardItem>& offer, int picks) override;
    void showSkillUpOnSkillPanel(const std::vector<RewardItem>& offer, int picks) override;
    void skillCardTaken(int index, int picksLeft) override;
    void showSkillToHero(const RewardItem& item) override;
    void hideSkillToHero() override;
    void showSkillPanel(bool shown) override;
    void showHeroFirst(const HeroModel& hero) override;
    void showButton(RefreshButton button, bool shown) override;
    void hidePickCanvas() override {}

    // --- ResultPanels
    void hideAll() override;
    void showLost(const std::vector<std::shared_ptr<HeroModel>>& heroes) override;
    void showWin(const std::vector<std::shared_ptr<HeroModel>>& heroes,
                 const std::vector<BossDropItem>& drops) override;
    void showNextStage(bool shown) override;

private:
    void showModels(const OfferModels& models, const char* titleText, Offer kind, bool showRefresh);
    void showRewards(const std::vector<RewardItem>& rewards, int picks, Offer kind, RewardFace face);
    void setTitle(std::string titleText, bool shown);
    GameObject* adProgressObject() const;
};

} // namespace zorvak
