#pragma once

// The older menu's user panel: an info page with the player's name, ladder record and newest ladder match, and
// three pages it leads to (rename, redeem codes, ladder history). Only one page shows at a time; each page's close
// button comes back to the info page.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"

#include <functional>
#include <string_view>

namespace zorvak {

class InputField;
class ItemLadderHis;
class Panel_ladderHis;

using TextSink = std::function<void(std::string_view)>;

class Panel_UserInfo final : public MonoBase {
public:
    TextSink text_username;
    TextSink text_ladderStr;
    /// The marker that the first rename pays a bonus.
    Ref<GameObject> text_firstRenameTag;
    Ref<ItemLadderHis> item_ladderHis;
    /// Says that no ladder match was played yet.
    Ref<GameObject> emptyNote;

    void Pub_Init();
    void Init() { Pub_Init(); }

    std::string_view typeName() const override { return "Panel_UserInfo"; }
};

class Panel_Rename final : public MonoBase {
public:
    static Panel_Rename* instance() { return instance_.get(); }

    Ref<InputField> input;

    void Pub_Init();
    void Btn_RandomName();
    void Btn_Ok();
    void Btn_Close();

    std::string_view typeName() const override { return "Panel_Rename"; }

protected:
    void onCreate() override { instance_ = Ref<Panel_Rename>(this); }

private:
    static inline Ref<Panel_Rename> instance_;
};

class Panel_DuiHuanMa final : public MonoBase {
public:
    Ref<InputField> input;

    void Pub_Init() {}
    void Btn_Ok();
    void Btn_Close();
    /// The game server's word on a code; nothing when no answer came.
    static std::optional<bool> CheckServerCode(std::string_view code);

    std::string_view typeName() const override { return "Panel_DuiHuanMa"; }
};

class panelUserManage final : public MonoBase {
public:
    static panelUserManage* instance() { return instance_.get(); }

    Ref<GameObject> model_userInfo;
    Ref<GameObject> model_rename;
    Ref<GameObject> model_ladderHis;
    Ref<GameObject> model_DuiHuanMa;
    Ref<Panel_UserInfo> userInfo;
    Ref<Panel_Rename> rename;
    Ref<Panel_ladderHis> ladderHis;

    void Pub_Init();
    void Btn_GoRename();
    void Btn_GoDuiHuanMa();
    void Btn_GoLadderHisList();
    void Btn_RenameClose();
    void Btn_DuiHuanMaClose();
    void Btn_ladderHisClose();

    std::string_view typeName() const override { return "panelUserManage"; }

protected:
    void onCreate() override;

private:
    static inline Ref<panelUserManage> instance_;
};

} // namespace zorvak
