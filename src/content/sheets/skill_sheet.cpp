// The sheet of the active skills caught mid-cast. Each cell is a small battlefield: a hero holding one card at level
// 3 faces two enemies (and stands beside a hurt ally where the skill works on friends), the real fight runs until the
// skill has been cast, and the moment soon after at which the skill's own pictures fill the field most is kept as a
// still in the cell, over the card's shown name. The fights run one after another at the origin, where the walking
// grid lies; each still is a copy of what was drawn, moved into its cell, so nothing of one fight acts on the next.

#include "content/sheets/skill_sheet.h"

#include "content/battlefield/battlefield_grid.h"
#include "content/builder/scene_builder.h"
#include "content/sheets/live_sheet.h"
#include "content/theme/theme.h"
#include "content/widgets/basic_widgets.h"
#include "engine/scene/fault.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/scene_camera.h"
#include "engine/view/skeleton_renderer.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/catalogue/card_catalogue.h"
#include "game/skills/frame/card_text_source.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"
#include "game/units/view/battlefield_show.h"
#include "game/units/view/world_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace zorvak {
namespace {

constexpr glm::vec2 kSheetSize{1920, 1080};
constexpr float kHeading = 64;
constexpr float kCaption = 26;
constexpr int kColumns = 8;
/// The wood left between two cells' fields, in design pixels.
constexpr float kCellGap = 8;
constexpr float kPixelsPerUnit = 27;
/// Where the stills lie in the world: far from the fights at the origin, whose shape queries never reach them.
constexpr glm::vec2 kSheetCentre{0, 1000};
/// The part of a fight that a cell shows, about this point.
constexpr glm::vec2 kFieldCentre{0, 0.4f};

constexpr int kCardLevel = 3;
constexpr const char* kCasterTemplate = "Prefabs/Hero/Hero_黄毛";
constexpr const char* kSkeletonCasterTemplate = "Prefabs/Hero2/Hero_001";
constexpr const char* kEnemyTemplate = "Prefabs/Hero2/怪/Mons_001";
constexpr const char* kAllyTemplate = "Prefabs/Hero/Hero_黄毛";
constexpr const char* kGround = "0UI/UI/Battlefield/ground";
constexpr glm::vec3 kCasterAt{-1.9f, 0.2f, 0};
constexpr glm::vec3 kAllyAt{-3, 1, 0};
constexpr std::array kEnemiesAt{glm::vec3{1.9f, 0.6f, 0}, glm::vec3{2.4f, -0.6f, 0}};
/// How long a fight may take to see its first cast before the cell counts as a fault.
constexpr float kMostSecondsToCast = 12;
/// How far outside a cell's part of the field a picture may stand and still be drawn into it, cut at the edge.
constexpr float kReachIn = 1;
/// How long after the cast the frames are kept to choose the still from.
constexpr float kCatchWindow = 1.2f;
/// What is left of the health of a wounded caster and friend.
constexpr int kHurtPercent = 30;
constexpr int kGridWidth = 60;
constexpr int kGridDepth = 40;
constexpr float kGridNode = 0.5f;

/// How a fight shows that its skill has fired.
enum class CastSign {
    /// The holder's loop cast it, or its count of showings changed: the common case.
    Cast,
    /// The skill is never cast by the loop and counts nothing (a counter strikes back when struck): the window
    /// opens `catchAfter` seconds into the fight.
    Moment,
};

/// A card whose fight needs more than the plain set-up to show its cast.
struct CastSetUp {
    std::string_view card;
    /// For a cast that leaves no trace: game time from the start of the fight to the opening of the window.
    float catchAfter = 0;
    /// A friend beside the caster, for skills that heal, shield or reach an ally.
    bool ally = false;
    /// The caster and its friend lose most of their health once the fight runs, for skills that mend wounds.
    bool hurt = false;
    CastSign sign = CastSign::Cast;
    /// The caster's template, where the plain one cannot show the skill.
    const char* caster = kCasterTemplate;
};

// clang-format off
constexpr std::array kSetUps = {
    CastSetUp{.card = "治疗", .ally = true, .hurt = true},
    CastSetUp{.card = "魔药", .hurt = true},
    CastSetUp{.card = "融合_自愈盾", .hurt = true},
    CastSetUp{.card = "护盾", .ally = true},
    CastSetUp{.card = "融合_雷击治疗", .ally = true, .hurt = true},
    CastSetUp{.card = "反击", .catchAfter = 3, .sign = CastSign::Moment},
    CastSetUp{.card = "融合_嗜血反击", .catchAfter = 3, .sign = CastSign::Moment},
    // Only a figure drawn as a skeleton fades out when it hides.
    CastSetUp{.card = "隐匿", .hurt = true, .caster = kSkeletonCasterTemplate},
};
// clang-format on

CastSetUp setUpOf(std::string_view card)
{
    for (const CastSetUp& setUp : kSetUps)
        if (setUp.card == card)
            return setUp;
    return CastSetUp{.card = card};
}

/// Where a cell's field is centred in the world, and the middle of its caption in design pixels from the top left.
struct CellPlace {
    glm::vec2 fieldCentre;
    glm::vec2 captionCentre;
    glm::vec2 size;
};

CellPlace cellPlace(std::size_t index, std::size_t count)
{
    const auto rows = (count + kColumns - 1) / kColumns;
    const glm::vec2 size{kSheetSize.x / kColumns, (kSheetSize.y - kHeading) / static_cast<float>(rows)};
    const glm::vec2 topLeft{size.x * static_cast<float>(index % kColumns),
                            kHeading + size.y * static_cast<float>(index / kColumns)};
    const glm::vec2 fieldPixel{topLeft.x + size.x / 2, topLeft.y + (size.y - kCaption) / 2};
    const glm::vec2 fromCentre{fieldPixel.x - kSheetSize.x / 2, kSheetSize.y / 2 - fieldPixel.y};
    return {.fieldCentre = kSheetCentre + fromCentre / kPixelsPerUnit,
            .captionCentre = {topLeft.x + size.x / 2, topLeft.y + size.y - kCaption / 2},
            .size = size};
}

/// Adds to `still` a copy of the `Drawable` that `drawn` shows, if it shows one: in the same layer and order, clipped
/// to the cell; `fill` copies what this kind of drawable draws.
template <class Drawable, class Fill>
void copyIfShown(GameObject& drawn, GameObject& still, const Rect& cell, Fill fill)
{
    auto* source = drawn.get<Drawable>();
    if (!source || !source->isActiveAndEnabled())
        return;
    auto& copy = still.add<Drawable>();
    copy.sortingLayer = source->sortingLayer;
    copy.sortingOrder = source->sortingOrder;
    copy.clip = cell;
    fill(*source, copy);
}

/// A still of one drawable: a plain object at the same place in the world, moved by `shift`, drawing what it drew.
void copyDrawable(GameObject& drawn, glm::vec2 shift, const Rect& cell, GameObject& into)
{
    const Transform& from = drawn.transform();
    GameObject& still = world().createObject(drawn.name(), &into);
    still.transform().setPosition(from.position() + glm::vec3(shift, 0));
    still.transform().setRotation(from.rotation());
    still.transform().setLocalScale(from.lossyScale());
    copyIfShown<SpriteRenderer>(drawn, still, cell, [](const SpriteRenderer& sprite, SpriteRenderer& copy) {
        copy.size = sprite.size;
        copy.pivot = sprite.pivot;
        copy.color = sprite.color;
        copy.flipX = sprite.flipX;
        copy.flipY = sprite.flipY;
        copy.setPicture(sprite.picture());
    });
    copyIfShown<SkeletonRenderer>(
        drawn, still, cell, [](const SkeletonRenderer& figure, SkeletonRenderer& copy) { copy.holdPoseOf(figure); });
    copyIfShown<WorldText>(drawn, still, cell, [](const WorldText& words, WorldText& copy) {
        copy.text = words.text;
        copy.size = words.size;
        copy.bold = words.bold;
        copy.color = words.color;
        copy.box = words.box;
    });
}

/// Runs the cells' fights one after another and keeps a still of each in its cell.
class SkillCastSheet : public LiveSheet {
public:
    std::vector<std::string_view> cards;
    Ref<GameObject> stills;

    bool done() const override { return next_ >= cards.size() && !fight_; }
    std::string_view typeName() const override { return "SkillCastSheet"; }

protected:
    void onStart() override
    {
        for (const auto& root : world().scene().roots())
            sheetObjects_.insert(root.get());
    }

    void onFrame() override
    {
        if (!fight_) {
            if (next_ < cards.size())
                startFight(cards[next_++]);
            return;
        }
        watch();
    }

private:
    struct KeptFrame {
        Ref<GameObject> still;
        int effects = 0;
    };

    struct Fight {
        CastSetUp setUp;
        std::unique_ptr<MapTeamManager> team;
        Ref<SkillBase> skill;
        std::vector<Ref<HeroBase>> friends;
        int firstShowCount = 0;
        float elapsed = 0;
        float sinceCast = -1;
        std::vector<KeptFrame> frames;
    };

    void startFight(std::string_view card)
    {
        fight_ = std::make_unique<Fight>();
        fight_->setUp = setUpOf(card);
        fight_->team = std::make_unique<MapTeamManager>();
        fight_->team->isCanFight = true;
        HeroBase* caster = enlist(fight_->setUp.caster, "P1", kCasterAt);
        if (fight_->setUp.ally)
            enlist(kAllyTemplate, "P1", kAllyAt);
        for (const glm::vec3 at : kEnemiesAt)
            enlist(kEnemyTemplate, "P2", at);
        if (!caster)
            return;
        const auto model = findCardModel(card);
        if (!model) {
            reportFault(fmt::format("the skills' sheet has no card {}", card));
            return;
        }
        if (SkillBase* skill = caster->AddPrefabsSkill(*model->ToSkillCard(kCardLevel))) {
            skill->teamManager = fight_->team.get();
            fight_->skill = Ref<SkillBase>(skill);
            // Ready at once, so that it is cast while the sides still stand apart, as a skill with reach wants.
            skill->cdCur = 0;
        }
    }

    HeroBase* enlist(const char* templatePath, std::string_view side, glm::vec3 at)
    {
        Ref<GameObject> object = world().instantiate(templatePath, at);
        if (!object)
            return nullptr;
        object->setTag(std::string(side));
        if (side == "P2")
            object->transform().setLocalScale({-1, 1, 1});
        HeroBase* unit = object->get<HeroBase>();
        if (!unit)
            return nullptr;
        unit->teamManager = fight_->team.get();
        unit->fightMapIndex = 0;
        fight_->team->SwitchTeam(*object);
        if (side == "P1")
            fight_->friends.emplace_back(unit);
        for (SkillBase* skill : object->getAllInChildren<SkillBase>(true))
            skill->teamManager = fight_->team.get();
        return unit;
    }

    /// The first cast the holder's loop makes, or the first showing the skill counts, is the moment the skill
    /// fired. Through the window that follows, every frame is kept as a hidden still; the one shown is the middle of
    /// the first run of frames where the skill's own pictures are most: a projectile in mid-flight, an area at its
    /// widest, a summon's puff.
    void watch()
    {
        Fight& fight = *fight_;
        const float step = world().time().deltaTime;
        if (fight.elapsed == 0)
            beginFight(fight);
        fight.elapsed += step;
        if (fight.sinceCast >= 0)
            fight.sinceCast += step;
        else if (castSeen(fight))
            fight.sinceCast = 0;
        if (fight.sinceCast >= 0) {
            const std::vector<WorldDrawable*> shown = fieldDrawables();
            fight.frames.push_back({.still = keepStill(shown), .effects = effectCount(shown)});
            if (fight.sinceCast >= kCatchWindow)
                endFight();
            return;
        }
        if (fight.elapsed >= kMostSecondsToCast) {
            reportFault(
                fmt::format("{} was never cast in {} s on the skills' sheet", fight.setUp.card, kMostSecondsToCast));
            fight.frames.push_back({.still = keepStill(fieldDrawables()), .effects = 0});
            endFight();
        }
    }

    /// Once the units have started: the wounds of the set-up, and the skill's count of showings as it begins.
    static void beginFight(Fight& fight)
    {
        if (fight.setUp.hurt)
            for (const Ref<HeroBase>& unit : fight.friends)
                if (unit)
                    unit->Hp = unit->HpMax * kHurtPercent / 100;
        if (fight.skill)
            fight.firstShowCount = fight.skill->showCount;
    }

    static bool castSeen(const Fight& fight)
    {
        if (fight.setUp.sign == CastSign::Moment)
            return fight.elapsed >= fight.setUp.catchAfter;
        return fight.skill && (fight.skill->castCount > 0 || fight.skill->showCount != fight.firstShowCount);
    }

    /// The frame to show: the middle of the first run of frames with the most of the skill's pictures.
    static std::size_t chosenFrame(const std::vector<KeptFrame>& frames)
    {
        const auto most = std::ranges::max_element(frames, {}, &KeptFrame::effects);
        auto end = most;
        while (end != frames.end() && end->effects == most->effects)
            ++end;
        return static_cast<std::size_t>(std::distance(frames.begin(), most) + std::distance(most, end) / 2);
    }

    /// What the fight draws inside the cell's part of the field.
    std::vector<WorldDrawable*> fieldDrawables() const
    {
        // A picture that stands just outside still reaches in, and the cell's clip cuts it at the edge.
        const glm::vec2 half = fieldSize() / 2.0f + kReachIn;
        std::vector<WorldDrawable*> shown;
        for (const auto& root : world().scene().roots()) {
            if (sheetObjects_.contains(root.get()) || root->isDestroyPending() || !root->activeInHierarchy())
                continue;
            for (WorldDrawable* drawable : root->getAllInChildren<WorldDrawable>()) {
                const glm::vec2 fromField = glm::vec2(drawable->transform().position()) - kFieldCentre;
                if (drawable->isActiveAndEnabled() && std::abs(fromField.x) < half.x && std::abs(fromField.y) < half.y)
                    shown.push_back(drawable);
            }
        }
        return shown;
    }

    /// How much of what is shown the skill made: the pictures of objects of their own (projectiles, areas, puffs,
    /// followers), not those of the units, whose bars come and go with every blow, nor the numbers and bubbles that
    /// every blow raises.
    static int effectCount(const std::vector<WorldDrawable*>& shown)
    {
        const std::string number = templateName(BattlefieldShow::kNumberTemplate);
        const std::string chat = templateName(BattlefieldShow::kChatTemplate);
        return static_cast<int>(std::ranges::count_if(shown, [&](WorldDrawable* drawable) {
            const GameObject& root = rootOf(drawable->object());
            return !root.get<HeroBase>() && !root.name().starts_with(number) && !root.name().starts_with(chat);
        }));
    }

    static const GameObject& rootOf(const GameObject& object)
    {
        const GameObject* root = &object;
        while (root->parent())
            root = root->parent();
        return *root;
    }

    /// Copies the drawables into the cell, as a still kept hidden until it is chosen.
    Ref<GameObject> keepStill(const std::vector<WorldDrawable*>& shown)
    {
        const CellPlace place = cellPlace(stillsKept_, cards.size());
        const glm::vec2 size = fieldSize();
        const Rect cell{place.fieldCentre.x - size.x / 2, place.fieldCentre.y - size.y / 2, size.x, size.y};
        GameObject& still = world().createObject(std::string(fight_->setUp.card), stills.get());
        still.setActive(false);
        for (WorldDrawable* drawable : shown)
            copyDrawable(drawable->object(), place.fieldCentre - kFieldCentre, cell, still);
        return Ref<GameObject>(&still);
    }

    /// Shows the chosen still, removes the others and everything the fight made, and moves on to the next cell.
    void endFight()
    {
        const std::size_t chosen = chosenFrame(fight_->frames);
        for (std::size_t i = 0; i < fight_->frames.size(); ++i)
            if (i == chosen)
                fight_->frames[i].still->setActive(true);
            else
                fight_->frames[i].still->destroy();
        for (const auto& root : world().scene().roots())
            if (!sheetObjects_.contains(root.get()))
                root->destroy();
        ++stillsKept_;
        // The fight's units run to the end of this frame before they go, so their register outlives them by one.
        endedTeam_ = std::move(fight_->team);
        fight_.reset();
    }

    glm::vec2 fieldSize() const
    {
        return (cellPlace(0, cards.size()).size - glm::vec2(kCellGap, kCaption)) / kPixelsPerUnit;
    }

    static std::string templateName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

    std::set<const GameObject*> sheetObjects_;
    std::unique_ptr<Fight> fight_;
    std::unique_ptr<MapTeamManager> endedTeam_;
    std::size_t next_ = 0;
    std::size_t stillsKept_ = 0;
};

void buildSkillSheet(SceneBuilder& scene)
{
    fillSkillCardTexts();
    const std::vector<std::string_view> cards = skillSheetCards();
    GameObject& camera = scene.object("Main Camera");
    auto& view = camera.add<SceneCamera>();
    view.size = kSheetSize.y / 2 / kPixelsPerUnit;
    view.background = theme::color::kWood;
    camera.transform().setPosition({kSheetCentre, -10});
    scene.object("Astar").add<BattlefieldGrid>(kGridWidth, kGridDepth, kGridNode);

    GameObject& canvas = scene.canvas();
    scene.place(canvas, Anchor::Top, {0, -8},
                text("技能施放瞬间", {kSheetSize.x, kHeading - 8},
                     {.size = theme::text::kTitle, .color = theme::color::kParchment, .bold = true, .wrap = false},
                     "heading"));
    const TextLook captionLook{
        .size = 18, .color = theme::color::kParchment, .bold = true, .wrap = false, .bestFit = true, .minSize = 10};
    GameObject& grounds = scene.object("grounds");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CellPlace place = cellPlace(i, cards.size());
        GameObject& ground = scene.object("ground", &grounds);
        ground.transform().setPosition({place.fieldCentre, 0});
        auto& meadow = ground.add<SpriteRenderer>();
        meadow.setPicture(kGround);
        meadow.size = (place.size - glm::vec2(kCellGap, kCaption)) / kPixelsPerUnit;
        meadow.sortingLayer = -100;
        const auto card = findCardModel(cards[i]);
        scene.place(canvas, Anchor::TopLeft,
                    {place.captionCentre.x - place.size.x / 2, -(place.captionCentre.y - kCaption / 2)},
                    text(card ? card->CardNickName : std::string(cards[i]), {place.size.x, kCaption}, captionLook));
    }
    auto& sheet = scene.object("fights").add<SkillCastSheet>();
    sheet.cards = cards;
    sheet.stills = Ref<GameObject>(&scene.object("stills"));
}

const SceneEntry kSkillSheet{"sheet/skills", Orientation::Landscape, buildSkillSheet};

} // namespace

std::vector<std::string_view> skillSheetCards()
{
    std::vector<std::string_view> cards;
    for (const auto& card : cardModels().records())
        if (card->skillActionType == SkillActionType::主动)
            cards.push_back(card->CardName);
    return cards;
}

} // namespace zorvak
