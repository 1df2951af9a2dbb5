#pragma once

// The pop-ups that every card shop shows over its screen: the card info panel, the recipe table, the skill detail,
// the tip strip, the hero choice, and the tutorial and help panels. Each goes on the canvas it is given and fills the
// references of the shop that owns it.

#include <functional>
#include <vector>

namespace zorvak {

class CardShop;
class GameObject;
class PanelChooseHero;
class SceneBuilder;
class ShopTip;

/// The info panel of a tapped card or offer, hidden until shown.
void placeInfoPanel(SceneBuilder& scene, GameObject& canvas);
/// The recipe table and the skill detail, hidden until a shop shows them.
void placeRecipeTable(SceneBuilder& scene, GameObject& canvas, CardShop& shop);
void placeSkillDetail(SceneBuilder& scene, GameObject& canvas, CardShop& shop);
/// The tip strip above the storage box.
ShopTip& placeTipStrip(SceneBuilder& scene, GameObject& canvas);
/// The three hero cards on a canvas of their own; `pick` takes the index of the chosen card.
/// The arena's outer wall across a canvas of its own, for the choices made before a shop opens.
void placeArenaBackdrop(SceneBuilder& scene, GameObject& canvas);
PanelChooseHero& placeHeroChoice(SceneBuilder& scene, GameObject& canvas, const std::function<void(int)>& pick);
/// A parchment dialog with a title, a body text and a close button, hidden until shown.
GameObject& placeTextDialog(SceneBuilder& scene, GameObject& canvas, const char* name, const char* heading,
                            const char* body);

/// The same with pages of text, turned by a previous and a next button.
GameObject& placePagedDialog(SceneBuilder& scene, GameObject& canvas, const char* name, const char* heading,
                             const std::vector<const char*>& pages);

} // namespace zorvak
