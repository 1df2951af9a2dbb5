#pragma once

// The older hero list: the owned heroes with their levels, a detail with the hero's animated model, its experience
// bar and stats, and feeding from the food of the player record. Each food gives the hero experience, and enough
// experience raises its level. Only developers reach it, through the scene "2MyHeros".

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/progress/player_item_info.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class FigureGraphic;
class GameObject;
class Image;
class Label;
class Slider;
struct HeroData;
struct HeroModel;
struct PlayerItem;

/// A hero row.
class MyHeroItem : public Behaviour {
public:
    Ref<Image> image_heroIcon;
    Ref<Label> text_heroName;
    /// The hero's name beside its level, so that rows of the same level can be told apart.
    Ref<Label> text_nickName;
    std::shared_ptr<HeroModel> heroModel;
    HeroData* hd = nullptr;

    void Setup(std::shared_ptr<HeroModel> model, HeroData& record);
    void Btn_ItemClick();

    std::string_view typeName() const override { return "MyHeroItem"; }
};

/// A food row: one stack of the record's food.
class MyFoodItem : public Behaviour {
public:
    Ref<Image> image_heroIcon;
    Ref<Label> text_heroName;
    /// The stack's index in the record's food list, which lasts while the row does.
    std::size_t foodIndex = 0;
    PlayerItemInfo itemInfo;

    void Setup(std::size_t index);
    void Btn_ItemClick();

    std::string_view typeName() const override { return "MyFoodItem"; }
};

/// The hero detail with the model, the experience bar and the stats.
class Panel_MyHeroShow : public Behaviour {
public:
    static constexpr float kStateSeconds = 3;

    Ref<GameObject> panel_FoodList;
    Ref<Slider> slider_exp;
    Ref<Label> text_英雄昵称;
    Ref<Label> text_exp;
    Ref<FigureGraphic> heroObj;
    /// Puts the hero's figure on `heroObj`; the scene knows the figures.
    std::function<void(const HeroModel&)> showModel;
    Ref<Label> text_攻击力;
    Ref<Label> text_攻击CD;
    Ref<Label> text_生命;
    Ref<Label> text_移动速度;
    Ref<Label> text_吸血;
    Ref<Label> text_物免;
    Ref<Label> text_魔免;
    Ref<Label> text_技能cd缩减;
    Ref<Label> text_英雄介绍;
    /// The model's motions in turn, one every three seconds.
    std::vector<std::string_view> list_StateValue;

    void Setup(const HeroModel& heroModel, const HeroData& heroData);
    void Pub_UpdateHeroInfo(const HeroModel& heroModel, const HeroData& heroData);
    void Btn_ClickClose();

    std::string_view typeName() const override { return "Panel_MyHeroShow"; }

protected:
    void onCreate() override;
    void onFrame() override;

private:
    float timer_ = 0;
    std::size_t stateValueIndex_ = 0;
};

class MyHeroListManage : public Behaviour {
public:
    static constexpr std::string_view kHeroRowTemplate = "Prefabs/UI/MyHeros/pref_heroItem";
    static constexpr std::string_view kFoodRowTemplate = "Prefabs/UI/MyHeros/pref_MyHeros_FoodItem";

    static MyHeroListManage* instance() { return instance_.get(); }

    Ref<GameObject> panel_hero_itemList;
    Ref<GameObject> panel_FoodList;
    Ref<GameObject> foodItemList;
    std::string pref_heroItem{kHeroRowTemplate};
    std::string pref_MyHeros_FoodItem{kFoodRowTemplate};
    Ref<GameObject> panel_heroShow;
    Ref<Panel_MyHeroShow> heroShow;
    Ref<Label> text_Title;
    /// Says so when the food list is empty.
    Ref<GameObject> text_noFood;
    /// The top hint under the main canvas; the scene binds it.
    std::function<void(std::string_view)> topHint;
    bool isEatFood = false;
    /// The list has one page; the page buttons stay within it.
    int panelIndex = 1;
    int minIndex = 1;
    int maxIndex = 1;
    std::shared_ptr<HeroModel> curHeroModel;
    HeroData* curHeroData = nullptr;

    void Pub_ShowHero(const std::shared_ptr<HeroModel>& heroModel);
    void Btn_ShowFoodList();
    void Pub_EatFood(const PlayerItemInfo& itemInfo);
    void Pub_ShowHeros();
    void ShowMyHeros();
    /// Says so when no food is left.
    void showFoodNotice();
    void Btn_Back();
    void Btn_XiaYiYe();
    void Btn_ShangYiYe();
    void ShowIndexPanel();
    void ShowTip(std::string_view text);

    std::string_view typeName() const override { return "MyHeroListManage"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<MyHeroListManage> instance_;
};

} // namespace zorvak
