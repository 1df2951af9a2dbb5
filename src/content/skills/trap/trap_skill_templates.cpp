// The templates of the mine, trap and puddle skills and of their pieces. The mines carry a picture on their root
// that the fuse can tint; the blasts and snares are drawn to the size of the ground they catch.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/trap/ground_traps.h"
#include "game/skills/trap/land_mines.h"

namespace zorvak {
namespace {

// Connects four ground skills to their pieces through shared names. A skill's build function
// stores the name of what it lays and the name of what appears on a hit; the registrations above
// them build those pieces with one sprite each. The layer splits the pieces in two: what is laid
// goes on the ground layer, what happens to a unit goes on the effect layer.
constexpr const char* kMine = "Prefabs/SkillObj/地雷";
constexpr const char* kThrownMine = "Prefabs/SkillObj/手抛地雷";
constexpr const char* kBlast = "Prefabs/SkillObj/地雷_爆炸";
constexpr const char* kTrap = "Prefabs/SkillObj/陷阱";
constexpr const char* kTrapHit = "Prefabs/SkillObj/陷阱_夹住";
constexpr const char* kPuddle = "Prefabs/SkillObj/缠绕水洼";
constexpr const char* kPuddleHit = "Prefabs/SkillObj/缠绕水洼_缠绕";

// Mines, traps and puddles lie on the ground under the units; what they do to a unit draws over it.
constexpr int kGroundLayer = -1;
// Higher than the ground layer, 1 against -1, so a blast draws over the mine it comes from.
constexpr int kEffectLayer = 1;

// The layer defaults to the effect layer, so a piece that lies on the ground has to pass
// kGroundLayer itself. Left out, a mine would get layer 1 and draw over the units standing on it.
void picture(GameObject& root, const char* path, int layer = kEffectLayer)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(path);
    sprite.sortingLayer = layer;
}

const TemplateRegistration kMinePiece{kMine,
                                      [](GameObject& root) { picture(root, "effects/trap/mine", kGroundLayer); }};
const TemplateRegistration kThrownPiece{
    kThrownMine, [](GameObject& root) { picture(root, "effects/trap/thrown_mine", kGroundLayer); }};
// Named by both mine skills, so one picture serves the buried and the thrown mine. It passes no
// layer and so lands on layer 1.
const TemplateRegistration kBlastEffect{kBlast, [](GameObject& root) { picture(root, "effects/trap/mine_blast"); }};
const TemplateRegistration kTrapPiece{kTrap,
                                      [](GameObject& root) { picture(root, "effects/trap/trap", kGroundLayer); }};
const TemplateRegistration kTrapHitEffect{kTrapHit, [](GameObject& root) { picture(root, "effects/trap/trap_hit"); }};
const TemplateRegistration kPuddlePiece{kPuddle,
                                        [](GameObject& root) { picture(root, "effects/trap/puddle", kGroundLayer); }};
const TemplateRegistration kPuddleHitEffect{kPuddleHit,
                                            [](GameObject& root) { picture(root, "effects/trap/puddle_root"); }};

const TemplateRegistration kBuriedMine{"Prefabs/Skill/Skill_DiLei", [](GameObject& root) {
                                           auto& skill = root.add<Skill_DiLei>();
                                           skill.子弹 = kMine;
                                           skill.子弹命中效果 = kBlast;
                                       }};

// Differs from the buried mine in the piece it lays; the blast is the same one.
const TemplateRegistration kThrownMines{"Prefabs/Skill/Skill_手抛地雷", [](GameObject& root) {
                                            auto& skill = root.add<Skill_ShouPaoDiLei>();
                                            skill.子弹 = kThrownMine;
                                            skill.子弹命中效果 = kBlast;
                                        }};

// Follows the mines' pattern: kTrap is laid on layer -1, and kTrapHit shows on layer 1.
const TemplateRegistration kTraps{"Prefabs/Skill/Skill_XianJin", [](GameObject& root) {
                                      auto& skill = root.add<Skill_XianJin>();
                                      skill.子弹 = kTrap;
                                      skill.子弹命中效果 = kTrapHit;
                                  }};

const TemplateRegistration kPuddles{"Prefabs/Skill/Skill_缠绕水洼", [](GameObject& root) {
                                        auto& skill = root.add<Skill_ChanRaoShuiWa>();
                                        skill.子弹 = kPuddle;
                                        // This skill keeps its hit effect in a differently named
                                        // field from the mines and the trap, so code copied from
                                        // those skills needs the name changed.
                                        skill.命中特效 = kPuddleHit;
                                    }};

} // namespace
} // namespace zorvak
