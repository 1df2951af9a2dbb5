#pragma once

// The redeem panel of the hub: a field for a code and a confirm button. Every answer is a toast; a redeemed code
// saves the record, draws the camp home's purse again and empties the field.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

namespace zorvak {

class InputField;

class Panel_兑换码 final : public MonoBase {
public:
    static Panel_兑换码* instance() { return instance_.get(); }

    Ref<InputField> input;

    void Btn_Ok();
    void Yes();
    void Btn_Close();
    void Pub_Init() {}
    /// Asks the game server whether a "K" code is valid; a failed request counts as no.
    static bool CheckServerCode(std::string_view code);

    std::string_view typeName() const override { return "Panel_兑换码"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    static inline Ref<Panel_兑换码> instance_;
};

} // namespace zorvak
