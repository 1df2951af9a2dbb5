#pragma once

// A pager of pictures on a help panel: one page shown at a time, the next and previous buttons wrapping round.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <vector>

namespace zorvak {

class GameObject;

class Panel_ImageList final : public MonoBase {
public:
    std::vector<Ref<GameObject>> ImageList;
    int index = 0;

    void Btn_Next();
    void Btn_Up();

    std::string_view typeName() const override { return "Panel_ImageList"; }

protected:
    void onStart() override { showOnly(); }

private:
    void showOnly();
};

} // namespace zorvak
