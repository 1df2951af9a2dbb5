#include "game/units/view/damage_show_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/view/damage_digits.h"

#include <algorithm>

namespace zorvak {
namespace {

/// The one is narrower than the other digits: it moves a little left and shows slimmer.
constexpr float kOneShiftLeft = 0.1f;
constexpr float kOneWidth = 0.5f;
/// Numbers take turns through this many places in the draw order, each a whole number over the one before.
constexpr int kStackPlaces = 4096;

int nextStackPlace()
{
    static int place = 0;
    place = (place + 1) % kStackPlaces;
    return place;
}

} // namespace

void DamageShowController::onCreate()
{
    for (std::size_t i = 0; i < image_num.size(); ++i) {
        if (SpriteRenderer* digit = image_num[i].get()) {
            digitPlaces_[i] = digit->transform().localPosition();
            digitSizes_[i] = digit->size;
        }
    }
}

void DamageShowController::ShowText(const Ref<GameObject>& /*attacker*/, GameObject& /*defender*/, int damage,
                                    DemageType /*damageType*/)
{
    SetDamageNumbers(damage);
    SetDamageTypeIcon();
    stackOverEarlierNumbers();
    const glm::vec3 created = transform().position();
    const float shift = damageDigits(damage).shift;
    risingFrom_ = created + glm::vec3(-shift, kJump, 0);
    transform().setPosition(risingFrom_);
    elapsed_ = 0;
    rising_ = true;
}

void DamageShowController::SetDamageNumbers(int damage)
{
    const std::string text = damageDigits(damage).text;
    for (std::size_t i = 0; i < image_num.size(); ++i) {
        SpriteRenderer* digit = image_num[i].get();
        if (!digit)
            continue;
        GameObject& image = digit->object();
        if (i >= text.size()) {
            image.setActive(false);
            continue;
        }
        digit->setPicture(digitPicture(text[i]));
        const bool one = text[i] == '1';
        image.transform().setLocalPosition(digitPlaces_[i] - glm::vec3(one ? kOneShiftLeft : 0, 0, 0));
        digit->size = {one ? kOneWidth : digitSizes_[i].x, digitSizes_[i].y};
        image.setActive(true);
    }
}

void DamageShowController::stackOverEarlierNumbers()
{
    // Hits that land together rise side by side: each number draws whole over the ones before it, its outline
    // cutting them off, instead of its digits falling between theirs.
    const int first = nextStackPlace() * static_cast<int>(image_num.size());
    for (std::size_t i = 0; i < image_num.size(); ++i)
        if (SpriteRenderer* digit = image_num[i].get())
            digit->sortingOrder = first + static_cast<int>(i);
}

void DamageShowController::SetDamageTypeIcon()
{
    if (SpriteRenderer* icon = image_damageType.get())
        icon->color = icon->color.withAlpha(0);
}

void DamageShowController::onFrame()
{
    if (!rising_)
        return;
    elapsed_ += world().time().deltaTime;
    const float share = std::clamp(elapsed_ / kRiseSeconds, 0.0f, 1.0f);
    transform().setPosition(risingFrom_ + glm::vec3(0, kRise * tween::ease(tween::kDefaultEase, share), 0));
    if (share >= 1) {
        rising_ = false;
        object().destroy();
    }
}

} // namespace zorvak
