/*
 * Keeps one picture of a list active and moves the index round in a circle.
 */
#include "game/shop/common/panel_image_list.h"

#include "engine/scene/game_object.h"

namespace zorvak {

void Panel_ImageList::showOnly()
{
    for (std::size_t i = 0; i < ImageList.size(); ++i)
        if (ImageList[i])
            ImageList[i]->setActive(static_cast<int>(i) == index);
}

void Panel_ImageList::Btn_Next()
{
    if (ImageList.empty())
        return;
    // With 3 pages, index 2 goes on to 0; the empty check above also prevents a division by zero.
    index = (index + 1) % static_cast<int>(ImageList.size());
    showOnly();
}

void Panel_ImageList::Btn_Up()
{
    if (ImageList.empty())
        return;
    index = index <= 0 ? static_cast<int>(ImageList.size()) - 1 : index - 1;
    showOnly();
}

} // namespace zorvak
