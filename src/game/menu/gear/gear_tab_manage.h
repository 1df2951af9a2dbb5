#pragma once

// The three bags of the gear tab (equipment, totems, materials) behind sub-tabs: the shown bag's mark is lit and
// the other two are buttons. Switching also closes the panels that belong to a bag.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <array>
#include <vector>

namespace zorvak {

class GameObject;

class GearTabManage : public Behaviour {
public:
    static constexpr std::size_t kBags = 3;

    static GearTabManage* Instance() { return instance_.get(); }

    /// Per bag, in the order 装备, 魔石, 材料: its panel, its button and its lit mark.
    std::array<Ref<GameObject>, kBags> tabPanels;
    std::array<Ref<GameObject>, kBags> buttons;
    std::array<Ref<GameObject>, kBags> marks;
    std::vector<Ref<GameObject>> 切换隐藏Panels;

    void Btn_ChangeTab(int tabIndex);

    std::string_view typeName() const override { return "GearTabManage"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<GearTabManage> instance_;
};

} // namespace zorvak
