#pragma once

// The hero collection: every hero of the collection catalogue and every squad, owned ones first, each a row with its
// figure, name, level, career icon and shard bar. A row opens the hero detail, where levels are bought. Rebuilding
// the hero rows also recomputes the global bonus that owned heroes give the player's units in later fights. It runs
// as tab 3 of the hub and as the scene "2TuJian". It also shows the fusion recipes, whose cards open the skill detail
// here: the collection answers the cards of its play mode.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/shop/card/card_host.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorvak {

class GameObject;
class Image;
class Label;
class RectTransform;
class FigureGraphic;
struct HeroData;
struct HeroModel;
struct SkillCardModel;

/// One row of the collection, on the row template.
class TuJianHeroItem : public Behaviour {
public:
    Ref<GameObject> objNew;
    Ref<GameObject> skelUI父节点;
    Ref<Image> image_bg;
    Ref<GameObject> image_bg2;
    Ref<Label> text_heroName;
    Ref<Label> text_lv;
    Ref<Image> image_heroCareer;
    Ref<Image> image_exp;
    Ref<Label> text_exp;
    /// Squads have no menu figure: the screen draws one in the holder from the squad's unit, dark while unknown.
    std::function<void(GameObject& holder, const HeroModel& squad, bool known)> showSquadFigure;

    std::shared_ptr<HeroModel> heroModel;
    bool isHave = false;
    /// The hero's record in the player record, which outlives the row; null when it has none.
    HeroData* hd = nullptr;
    bool isNew = false;

    void Setup(std::shared_ptr<HeroModel> model, HeroData* record, bool owned);
    void Btn_ItemClick();

    std::string_view typeName() const override { return "TuJianHeroItem"; }

private:
    void showFigure();
    void Set碎片Bar();
    void Set职业Icon();
};

class Panel_TuJianHeroShow;
class Panel_TuJianGroupShow;
class PanelToast;
class Panel_TuJianSkillShow;
class Ma_Panel_RongHeBiao;

class TuJianManage : public Behaviour, public CardHost {
public:
    static constexpr std::string_view kHeroRowTemplate = "Prefabs/UI/TuJian/pref_heroItem";
    static constexpr std::string_view kCardRowTemplate = "Prefabs/UI/TuJian/pref_groupItem";
    static constexpr int kHeroPage = 1;
    static constexpr int kSquadPage = 2;

    static TuJianManage* instance() { return instance_.get(); }

    Ref<GameObject> panel_hero;
    Ref<GameObject> panel_hero_itemList;
    std::string pref_heroItem{kHeroRowTemplate};
    Ref<GameObject> panel_heroShow;
    Ref<Panel_TuJianHeroShow> heroShow;
    Ref<Label> text_全局加成;
    Ref<GameObject> panel_group;
    Ref<GameObject> panel_group_itemList;
    std::string pref_groupItem{kCardRowTemplate};
    Ref<GameObject> panel_groupShow;
    Ref<Panel_TuJianGroupShow> groupShow;
    Ref<Panel_TuJianSkillShow> skillShow;
    /// The skill detail's sheet on `panel_groupShow`, shown instead of the squad detail's.
    Ref<GameObject> panel_skillSheet;
    Ref<GameObject> panel_融合表;
    Ref<Ma_Panel_RongHeBiao> rongHeBiao;
    Ref<GameObject> btn_英雄;
    Ref<GameObject> btn_小队;
    Ref<GameObject> tab英雄;
    Ref<GameObject> tab小队;
    Ref<Label> text_英雄数量;
    /// The collection's own toast, which takes the messages again whenever the collection shows: in the hub, other
    /// tabs bind theirs.
    Ref<PanelToast> toast;
    /// The top hint under the main canvas, when the scene has one; otherwise the toast takes the text.
    std::function<void(std::string_view)> topHint;
    std::string 英雄数量str;
    std::string 兵团数量str;
    int panelIndex = kHeroPage;
    int minIndex = kHeroPage;
    int maxIndex = kSquadPage;

    void Pub_RefAllHero();
    void ShowAllGroup();
    void Pub_ShowHero(const std::shared_ptr<HeroModel>& heroModel, HeroData* hd);
    void Pub_SkillHero(const SkillCardModel& skillModel);
    void Btn_ShowTab(int tabIndex);
    void Btn_XiaYiYe();
    void Btn_ShangYiYe();
    void Btn_Back();
    void Btn_ShowRongHeTable();
    /// Lists every card template on the squad page, one card row each, in catalogue order.
    void ShowAllSkill();
    void ShowTip(std::string_view text) override;

    /// The cards of the recipe table only open their skill's detail here.
    bool isVersusShop() const override { return false; }
    bool offersOnlyLevelUp() const override { return true; }
    bool IsCanCardLvUp(const SkillCard& /*card*/) override { return false; }
    void Pub_CardUp(const std::string& /*cardID*/) override {}
    void Pub_ShowSkillInfo(const SkillCardModel& model) override { Pub_SkillHero(model); }

    std::string_view typeName() const override { return "TuJianManage"; }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void ShowIndexPanel();
    void takeMessages();
    /// Takes the play mode of the collection and answers its cards.
    void takeMode();
    Ref<GameObject> addRow(GameObject& list);

    static inline Ref<TuJianManage> instance_;
    bool builtAtCreation_ = false;
};

/// Hides or shows the hub's tab bar, when the scene has one, under a detail panel.
void showTabBar(bool shown);

} // namespace zorvak
