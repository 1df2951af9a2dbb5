#pragma once

// The stage panel of an older campaign map: a marker's name and description, and the fight button while the marker
// can be fought. One panel at a time: a marker pressed while it is open changes nothing.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string_view>

namespace zorvak {

class GameObject;
class ZhanYiClickHandler;

class PanelStageInfoManage : public Behaviour {
public:
    static PanelStageInfoManage* instance() { return instance_.get(); }

    std::string_view typeName() const override { return "PanelStageInfoManage"; }

    Ref<GameObject> btn_Fight;
    Ref<GameObject> btn_close;
    std::function<void(std::string_view)> title;
    std::function<void(std::string_view)> info;
    Ref<ZhanYiClickHandler> curStageManage;

    void ShowInfo(ZhanYiClickHandler& stageManage);
    void Btn_Fight();
    void Btn_Close();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<PanelStageInfoManage> instance_;
};

} // namespace zorvak
