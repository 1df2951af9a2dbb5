#pragma once

// A comment that scrolls across the screen when a campaign stage ends: the speaker's portrait and a win or loss
// line drifting from right to left, again and again, until half a minute of real time has passed.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>

#include <string>

namespace zorvak {

class GameObject;
class Label;

/// One scrolling comment.
struct DanMuTalkInfo {
    /// The speaker's portrait template.
    std::string heroIconPath;
    float delay = 0;
    float posX = 0;
    float posY = 0;
    std::string content;
};

class DanMu_FightEndTalk : public Behaviour {
public:
    static constexpr float kDistance = 5000;
    static constexpr float kCrossingSeconds = 30;
    /// Real seconds after which the comment stops where it is.
    static constexpr float kShownSeconds = 30;

    Ref<GameObject> skelUI父节点;
    Ref<Label> text;

    void Setup(const DanMuTalkInfo& info);
    bool isMoving() const { return moving_; }

    std::string_view typeName() const override { return "DanMu_FightEndTalk"; }

protected:
    void onFrame() override;

private:
    glm::vec2 start_{0, 0};
    float gameSeconds_ = 0;
    double stopsAt_ = 0;
    bool moving_ = false;
};

} // namespace zorvak
