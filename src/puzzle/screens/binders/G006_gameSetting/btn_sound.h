#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::G006_gameSetting {

// The sound switch with its two pages.
class btn_sound : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://4eivdj6nwaaae";

    static constexpr std::int32_t Switch_on = 0;
    static constexpr std::int32_t Switch_off = 1;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "cont_switch"),
    };

    Toolkit::Controller* cont_switch = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_sound> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G006_gameSetting
