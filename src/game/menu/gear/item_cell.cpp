#include "game/menu/gear/item_cell.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/game_man.h"
#include "game/data/rarity_frame.h"
#include "game/menu/gear/gear_list_manage.h"
#include "game/menu/gear/widget_writes.h"
#include "game/menu/hero_portrait.h"
#include "game/units/common/common.h"

namespace zorvak {

using namespace gear_ui;

void PrefItem::Setup(std::shared_ptr<const Item> shown, int count, bool fightEnd)
{
    if (!shown) {
        paint(image_bg, std::string(emptyFramePath));
        paintIcon(image_icon, "", false);
        return;
    }
    item = std::move(shown);
    gear.reset();
    isFightEnd = fightEnd;
    // Refilling a cell replaces its figure; a plain item shows none.
    clearFigure();
    // A shard shows its hero's figure; where no figure is made for menus, the hero's icon.
    if (item->isHero碎片 && showHeroFigure(item->id)) {
        show(image_icon, false);
    } else {
        show(image_icon, true);
        paintIcon(image_icon, item->iconPath);
    }
    write(text_count, std::to_string(count));
    itemRarityBG(*item, image_bg);
}

void PrefItem::SetupGear(const Gear& shown, bool fightEnd)
{
    gear = shown;
    item.reset();
    isFightEnd = fightEnd;
    clearFigure();
    show(image_icon, true);
    paintIcon(image_icon, shown.iconPath);
    show(text_count, false);
    paint(image_bg, framePathOf(shown));
}

void PrefItem::itemRarityBG(const Item& model, const Ref<Image>& image)
{
    paint(image, framePathOf(model));
}

void PrefItem::Btn_Click()
{
    // A reward panel's cells only show what was won; an empty or gear cell has nothing to tell.
    if (isFightEnd || !item)
        return;
    if (GearListManage* gearTab = GearListManage::Instance())
        gearTab->Pub_材料ClickItem(item);
}

void PrefItem::clearFigure()
{
    if (GameObject* holder = skelUI父节点.get())
        Common::DeleteAllChildren(*holder);
}

bool PrefItem::showHeroFigure(const std::string& heroName)
{
    GameObject* holder = skelUI父节点.get();
    const auto hero = GameMan::Instance().heroModel_dic.find(heroName);
    if (!holder || !hero || !placePortrait(*holder, hero->SkelUIPath))
        return false;
    holder->setActive(true);
    return true;
}

} // namespace zorvak
