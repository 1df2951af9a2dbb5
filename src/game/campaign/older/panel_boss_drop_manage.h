#pragma once

// The drop panel of an older campaign map: what an opened chest paid, one row per food won. Its button closes it;
// only a chapter's boss drops, which nothing shows, would send the player back to the chapter list.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/progress/player_item_info.h"
#include "game/data/boss_drop_item.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

class GameObject;

class panel_BossDropManage : public Behaviour {
public:
    std::string_view typeName() const override { return "panel_BossDropManage"; }

    /// The scene shows the rows, or says that nothing was won.
    std::function<void(const std::vector<PlayerItemInfo>&)> showRows;
    Ref<GameObject> 稀有提示;
    bool isBoosDrop = false;

    void Setup(const std::vector<PlayerItemInfo>& realDropItems);
    /// A chapter's boss drops: the panel becomes the way back to the chapter list. It lists no row and grants
    /// nothing, as a passed chapter pays nothing on the map.
    void Setup(const std::vector<BossDropItem>& bossDropItems);
    void Btn_Ok();

    /// The text of a row: "苹果 X 2".
    static std::string rowText(const PlayerItemInfo& item);

protected:
    void onCreate() override;
};

} // namespace zorvak
