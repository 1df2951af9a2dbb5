/*
 * Switches between the bags by hiding all their parts and the extra panels, then showing those of
 * the chosen bag.
 */
#include "game/menu/gear/gear_tab_manage.h"

#include "game/menu/gear/widget_writes.h"

namespace zorvak {

using gear_ui::show;

void GearTabManage::onCreate()
{
    instance_ = this;
}

void GearTabManage::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void GearTabManage::Btn_ChangeTab(int tabIndex)
{
    for (std::size_t bag = 0; bag < kBags; ++bag) {
        show(tabPanels[bag], false);
        show(buttons[bag], false);
        show(marks[bag], false);
    }
    for (const Ref<GameObject>& panel : 切换隐藏Panels)
        show(panel, false);
    // An index outside the bags stops here with everything hidden. Index 1 goes on to show panel
    // and mark 1 and buttons 0 and 2.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(kBags))
        return;
    for (std::size_t bag = 0; bag < kBags; ++bag) {
        const bool chosen = bag == static_cast<std::size_t>(tabIndex);
        show(tabPanels[bag], chosen);
        show(marks[bag], chosen);
        show(buttons[bag], !chosen);
    }
}

} // namespace zorvak
