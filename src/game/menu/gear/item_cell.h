#pragma once

// The item cell: one square of a bag or a reward list. It shows an item stack with its count in the frame of the
// item's rarity, a hero shard as the hero's own figure, or a piece of gear in the frame of its rolled rarity. A cell
// on a reward panel (a chest's result, a won fight) only shows; elsewhere a tap opens the item's information panel.
// It is a template, so any panel can fill a list with them.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "game/data/gear.h"
#include "game/data/item.h"

#include <memory>
#include <optional>
#include <string_view>

namespace zorvak {

class GameObject;
class Image;
class Label;

class PrefItem : public Behaviour {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Item/PrefItem";

    Ref<Image> image_bg;
    Ref<Image> image_icon;
    Ref<GameObject> skelUI父节点;
    Ref<Label> text_name;
    Ref<Label> text_count;
    std::shared_ptr<const Item> item;
    std::optional<Gear> gear;
    bool isFightEnd = false;

    /// An item stack, or an empty cell for no item.
    void Setup(std::shared_ptr<const Item> shown, int count, bool fightEnd);
    void SetupGear(const Gear& shown, bool fightEnd);
    void itemRarityBG(const Item& model, const Ref<Image>& image);
    void Btn_Click();

    std::string_view typeName() const override { return "PrefItem"; }

private:
    void clearFigure();
    bool showHeroFigure(const std::string& heroName);
};

} // namespace zorvak
