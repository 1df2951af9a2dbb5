#include "game/shop/common/shop_tip.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "platform/random.h"
#include "platform/utf8.h"

#include <array>

namespace zorvak {
namespace {

constexpr std::array<std::string_view, 7> kTips = {
    "三张同名同级技能会自动合成更高一级", "2级技能才能在英雄之间转移",        "长按商品可以锁定，刷新后也不会变",
    "两张2级技能按配方可以融合成新技能",  "点击技能可以查看详情、升级或销毁", "每个英雄最多携带3个技能",
    "技能仓库最多存放10个技能",
};

/// The byte length of the text up to and with each of its characters.
std::vector<std::size_t> characterEnds(std::string_view text)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        at = nextCodePoint(text, at);
        ends.push_back(at);
    }
    return ends;
}

} // namespace

std::string randomShopTip()
{
    return std::string(kTips[static_cast<std::size_t>(rng().range(0, static_cast<int>(kTips.size())))]);
}

void ShopTip::onStart()
{
    if (tipPanel)
        tipPanel->setActive(false);
}

void ShopTip::show(std::string value)
{
    shown_ = std::move(value);
    if (text)
        text->text = shown_;
}

void ShopTip::ShowTip(std::string_view message)
{
    P("message:" + std::string(message));
    if (tipPanel)
        tipPanel->setActive(true);
    P("SetActive(true)");
    message_ = std::string(message);
    typing_ = true;
    typed_ = 0;
    show({});
}

void ShopTip::Btn_RandomTip()
{
    P("Btn_RandomTip");
    ShowTip(randomShopTip());
}

void ShopTip::HideTip()
{
    if (tipPanel)
        tipPanel->setActive(false);
    isClosingDelayed = false;
}

void ShopTip::StartFadeOut()
{
    show({});
    if (tipPanel)
        tipPanel->setActive(false);
    isClosingDelayed = false;
}

void ShopTip::onFrame()
{
    const bool shown = tipPanel && tipPanel->activeSelf();
    if (typing_) {
        // The message appears one character at a time.
        typed_ += world().time().deltaTime;
        const std::vector<std::size_t> ends = characterEnds(message_);
        const float share = std::min(1.0f, typed_ / kTypeSeconds);
        const auto count = static_cast<std::size_t>(share * static_cast<float>(ends.size()));
        show(count == 0 ? std::string() : message_.substr(0, ends[count - 1]));
        if (share >= 1) {
            typing_ = false;
            isClosingDelayed = true;
            delayTime = world().time().gameTime + static_cast<double>(kHoldSeconds);
        }
    }
    if (shown && isClosingDelayed && world().time().gameTime >= delayTime)
        StartFadeOut();
}

} // namespace zorvak
