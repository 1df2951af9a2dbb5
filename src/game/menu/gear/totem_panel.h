#pragma once

// The totem panel of the gear tab: one totem, its slot and its one attribute, and the totem list of that slot, five
// places at most. Inscribing puts the totem at the end of the list; into a full list the panel asks which place to
// give it, and the totem that leaves returns to the bag. The lists are shown only; no fight reads them.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/core/records/player_data.h"

#include <array>
#include <string>
#include <vector>

namespace zorvak {

class GameObject;
class Image;
class Label;

inline constexpr std::size_t kTotemPlaces = 5;

/// The totem list of a totem's use type, or null for a use type without one.
std::vector<std::string>* totemListOf(PlayerGear& gear, std::string_view useType);

/// The first attribute a totem carries, as "团队生命+{0}"; "无属性" when it has none.
std::string get属性(const Gear& gear);

/// The big rarity plate of the totem panel: "0UI/Fight/#102-4 铭文/品质大@1" to "@5", empty for any other rarity.
std::string totemPlatePath(const Gear& gear);

/// One place of the slot's list: its stone and its attribute.
struct TotemPlaceRow {
    Ref<Image> icon;
    Ref<Label> Text_属性;
};

class Panel_图腾Info : public Behaviour {
public:
    Ref<Image> image_topBG;
    Ref<Image> image_Icon;
    Ref<Label> text_nickName;
    Ref<Label> text_useType;
    Ref<Label> text_属性;
    std::array<TotemPlaceRow, kTotemPlaces> 已装备Item;
    Ref<GameObject> image_盖黑半截;
    Ref<GameObject> image_盖黑全屏;
    Ref<GameObject> image_替换提示;
    /// The shown totem, by uuid.
    std::string gearUuid;
    bool isNeedChange = false;

    void Setup(Gear& gear);
    void Show已装备();
    void 品质条BG(const Gear& model, const Ref<Image>& image);
    void Btn_PutOn();
    void Btn_ChangePutOn(int index);
    void Btn_Close();

    std::string_view typeName() const override { return "Panel_图腾Info"; }

protected:
    void onCreate() override;

private:
    Gear* shownTotem() const;
    std::vector<std::string>* shownList() const;
    void finish();
};

} // namespace zorvak
