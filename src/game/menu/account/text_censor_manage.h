#pragma once

// Screens a name the player typed through the text moderation service before the game takes it: the user panel's
// rename and the renaming of a local profile ask here. The call blocks until the service has answered.

#include <string>
#include <string_view>

namespace zorvak {

enum class CensorVerdict {
    Passed,
    /// The service called the text non-compliant.
    Refused,
    /// No usable answer: the caller changes nothing and says nothing.
    Failed,
};

class TextCensorManage {
public:
    static constexpr std::string_view kRefusedToast = "名称不合规, 请修改!";

    static CensorVerdict TextCensor(std::string_view text);
    /// A developer's checks of the outside service, the raw answer of each; empty with the local stand-in, which has
    /// nothing to diagnose.
    static std::string TextCensor();
    static std::string TextCensor2(std::string_view text);
};

} // namespace zorvak
