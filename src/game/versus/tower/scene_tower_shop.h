#pragma once

// The tower shop ("3TowerShop"), before each of the five floors of a tower climb. A climb carries on the run of the
// ladder match before it: the heroes with their cards, the storage box, the coins and the slot locks stay as the
// ladder left them, and no hero is offered. Before shopping the player picks one of two stored climbs of other
// players as the floor's opponent (floor 5: the tower master, without a choice); the choice fixes the side and the map
// of the coming fight. Then the floor's shop works as the ladder's, and the fight button loads the tower fight.

#include "engine/scene/ref.h"
#include "game/shop/card/card_shop.h"
#include "game/versus/protocol/server_records.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Panel_StartInfo;

class Scene_TowerShop final : public CardShop {
public:
    static constexpr std::string_view kSceneName = "3TowerShop";
    static constexpr std::string_view kFightScene = "4Tower1V1Fight";
    static constexpr int kFloors = 5;
    /// The chance, in percent, that a stored map gives way to a random one.
    static constexpr int kMapRerollPercent = 30;
    static constexpr float kNarrowScale = 40;
    static constexpr float kWideScale = 70;

    /// One map of the tower: its name, the last of the random picks (0 to 79) that give it, its picture and scale.
    struct TowerMap {
        std::string_view name;
        int upToPick;
        std::string_view picture;
        float scale;
    };

    static Scene_TowerShop* instance() { return instance_.get(); }

    // --- Set by the scene
    Ref<Image> bg;
    std::function<void(std::string_view)> Text_Title;
    Ref<GameObject> Canvas_chooseOppo;
    Ref<Panel_StartInfo> Panel_选择对手1;
    Ref<Panel_StartInfo> Panel_选择对手2;
    Ref<Panel_StartInfo> Panel_对手Info;

    // --- The floor
    int towerRound = 0;
    float bgScale = kNarrowScale;
    std::vector<SamllTowerPlayerData> curOppoDataList;
    std::vector<X3Tower> chooseOppoList;
    X3Tower curTowerData;
    std::vector<SamllTowerPlayerData> oppo1DataList;
    std::vector<SamllTowerPlayerData> oppo2DataList;

    void AwakeInit();
    void InitOppoChoose();
    void Btn_ChooseOppo(int index);
    void Btn_GoFight();
    void Btn_ShowOppo();

    // The older way of buying, one button per offer; the price under the button may have a decimal.
    using CardShop::BuyCard;
    bool BuyCard(int index) { return buyOlderSlot(index, false); }
    void Btn_Buy1() { BuyCard(0); }
    void Btn_Buy2() { BuyCard(1); }
    void Btn_Buy3() { BuyCard(2); }
    void Btn_Buy4() { BuyCard(3); }
    void Btn_Buy5() { BuyCard(4); }

    /// The map of a random pick r, 0 to 79: "石头广场" for 0 to 19 and 70 to 79, "海岛", "密林", "巨神遗迹".
    static std::string_view mapOfPick(int pick);
    /// The map table's entry of a name, or null.
    static const TowerMap* findMap(std::string_view name);
    /// The side the player takes against a stored floor: opposite to where it stood. An empty side is read off its
    /// first unit and written into the floor, so that the fight puts the opponent opposite the player. Any other
    /// text leaves `current` as it is.
    static std::string playerSideAgainst(SamllTowerPlayerData& floor, const std::string& current);

    std::string_view typeName() const override { return "Scene_TowerShop"; }

protected:
    PlayType playType() const override { return PlayType::天梯加赛模式; }
    std::string deleteCoinText(float coins, bool fromHeroPanel) const override;
    std::string heroIconOf(const HeroModel& hero) const override;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    int floorIndex() const { return towerRound - 1; }
    /// The floor's entry of a line-up list, or null when the climb did not reach this floor.
    const SamllTowerPlayerData* floorOf(const std::vector<SamllTowerPlayerData>& list) const;
    void showBackground(std::string_view map);

    static inline Ref<Scene_TowerShop> instance_;
};

} // namespace zorvak
