#include "game/shop/common/shop_tip.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/units/common/common.h"
#include "platform/utf8.h"

#include <vector>

namespace zorvak {
namespace {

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
    return Common::GetRandomTip();
}

ShopTip& ShopTip::Instance()
{
    if (!instance_)
        instance_ = &world().createObject("ShopTip").add<ShopTip>();
    return *instance_;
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
    typing_ = false;
    if (tipPanel)
        tipPanel->setActive(false);
    isClosingDelayed = false;
}

void ShopTip::StartFadeOut()
{
    // A tip cut short by an earlier hold stops typing too: finishing unseen, it would start a hold of its own that
    // closes the next tip the moment it opens.
    typing_ = false;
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
