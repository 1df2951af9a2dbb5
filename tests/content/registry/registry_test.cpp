/*
 * Fails when registeredTwice() returns any entry, and names the first one in the failure message.
 */
#include "engine/scene/registry.h"

#include <gtest/gtest.h>

namespace zorvak {
namespace {

TEST(Registry, NoSceneOrTemplateIsRegisteredTwice)
{
    EXPECT_TRUE(registeredTwice().empty()) << "first: " << (registeredTwice().empty() ? "" : registeredTwice().front());
}

} // namespace
} // namespace zorvak
