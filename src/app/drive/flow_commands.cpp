/*
 * Registers one command that gets through the login scene by handing further commands to the same
 * driver, so its taps and waits run one after another. The handler keeps a reference to the
 * driver, which must outlive the registration.
 */
#include "app/drive/flow_commands.h"

#include "app/drive/script_driver.h"

#include <fmt/core.h>

namespace zorvak {
namespace {

constexpr float kLoginWaitSeconds = 10;

ScriptCommand tapText(const char* text)
{
    return ScriptCommand{.verb = "tap", .arguments = {text}, .quoted = {true}};
}

ScriptCommand waitForText(const char* text)
{
    return ScriptCommand{
        .verb = "wait-for", .arguments = {text, fmt::format("{}", kLoginWaitSeconds)}, .quoted = {true, false}};
}

} // namespace

void addFlowCommands(ScriptDriver& driver)
{
    driver.addCommand("login", [&driver](const ScriptCommand&) {
        driver.run(waitForText("Zorvak"));
        // Either the start button or the store-login button shows once the login check has answered.
        const bool answered = driver.stepUntil(
            [&driver] { return driver.isShown("开始冒险") || driver.isShown("登录"); }, kLoginWaitSeconds);
        if (!answered)
            ScriptDriver::fail("the login scene shows neither the start nor the login button");
        // With the start button already shown, the store login is skipped. Otherwise the same
        // caption is tapped twice, and the wait between keeps the second tap from going out before
        // the screen has changed.
        if (!driver.isShown("开始冒险")) {
            driver.run(tapText("登录"));
            driver.run(waitForText("取消"));
            driver.run(tapText("登录"));
            driver.run(waitForText("开始冒险"));
        }
        driver.run(tapText("开始冒险"));
    });
}

} // namespace zorvak
