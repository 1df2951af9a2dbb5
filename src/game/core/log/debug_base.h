#pragma once

// The same console lines as `MonoBase`, for the plain manager classes that are not behaviours.

#include "game/core/log/mono_base.h"

#include <string_view>

namespace zorvak {

class DebugBase {
public:
    virtual ~DebugBase() = default;

    /// Class name, " \r\n ", text.
    void Logg(std::string_view text) const;
    static void P2(std::string_view text) { MonoBase::P2(text); }
    /// The text alone.
    static void Log(std::string_view text) { writeConsoleLine(text); }

    virtual std::string_view typeName() const { return "DebugBase"; }
};

} // namespace zorvak
