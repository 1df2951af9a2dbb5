/*
 * Gives UI tests a clean scene, helpers that build widgets, and helpers that play pointer input.
 * The world and the event system are reached through global functions and shared between tests, so
 * both are reset before and after each one. A fixture that overrides SetUp calls this one first,
 * then builds its widgets under a canvas.
 */
#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvak::testing {

/// An upright scene (750 × 1335) with a fresh event system, and short ways to put widgets at plain rectangles.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene("ui", Orientation::Portrait);
        eventSystem().reset();
        resetFaultCount();
    }
    void TearDown() override
    {
        eventSystem().reset();
        world().clear();
    }

    // Makes a new root object on each call, so a test that needs the same canvas again must keep
    // the reference.
    static GameObject& canvas(std::string name = "Canvas", int sortOrder = 0)
    {
        GameObject& root = world().createObject(std::move(name));
        root.add<Canvas>().setSortOrder(sortOrder);
        return root;
    }

    /// A widget whose lower-left corner stands at (x, y) of its parent's lower-left corner.
    static RectTransform& box(GameObject& parent, std::string name, Rect at)
    {
        GameObject& object = world().createObject(std::move(name), &parent);
        RectTransform& rect = rectTransformOf(object);
        // With anchor and pivot both at the lower-left corner, the size delta is the whole size
        // and the anchored position is the corner itself.
        rect.setAnchor({0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta(at.size());
        rect.setAnchoredPosition(at.min());
        return rect;
    }

    static Image& panel(GameObject& parent, std::string name, Rect at)
    {
        return box(parent, std::move(name), at).object().add<Image>();
    }

    static Button& button(GameObject& parent, std::string name, Rect at)
    {
        return panel(parent, std::move(name), at).object().add<Button>();
    }

    static void tap(glm::vec2 point)
    {
        eventSystem().pointerDown(0, point);
        eventSystem().pointerUp(0, point);
    }

    // Two moves lead to the end point, so the release adds no movement of its own: from (200, 150)
    // to (200, 300) the pointer passes (200, 225).
    static void drag(glm::vec2 from, glm::vec2 to)
    {
        eventSystem().pointerDown(0, from);
        eventSystem().pointerMove(0, (from + to) / 2.0f);
        eventSystem().pointerMove(0, to);
        eventSystem().pointerUp(0, to);
    }
};

} // namespace zorvak::testing
