/*
 * Starts text moderation from settings, screens names through the service then in use, and stops
 * it again.
 */
#include "app/moderation_launch.h"
#include "game/core/game_settings.h"
#include "platform/http_client.h"
#include "platform/settings.h"
#include "services/moderation/text_moderation_service.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

ModerationVerdict verdictOf(const std::string& text)
{
    // Reads the verdict at once, without waiting, so a request still unfinished when screen()
    // returns would show as Pending and fail the test.
    return textModerationService().screen(text)->answer().verdict;
}

TEST(ModerationLaunchTest, WithNoAddressTheLocalStandInScreensOverLoopback)
{
    Settings settings;
    declareGameSettings(settings);
    startTextModeration(settings);
    EXPECT_EQ(verdictOf("风之旅人"), ModerationVerdict::Allowed);
    // Refused because it contains "笨蛋", one of the local desk's refused words.
    EXPECT_EQ(verdictOf("小笨蛋"), ModerationVerdict::Rejected);
    stopTextModeration();
    finishHttpRequests();
}

TEST(ModerationLaunchTest, APlainHttpAddressOutsideThisMachineFailsEveryCheck)
{
    Settings settings;
    declareGameSettings(settings);
    settings.set(setting_key::kModerationAddress, "http://moderation.example");
    startTextModeration(settings);
    EXPECT_EQ(verdictOf("风之旅人"), ModerationVerdict::Failed);
    stopTextModeration();
}

} // namespace
} // namespace zorvak
