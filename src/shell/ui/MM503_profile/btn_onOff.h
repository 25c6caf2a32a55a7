#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM503_profile {

// A settings switch: on (up) or off (down).
class btn_onOff : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://k50otf78izw21w";

    static constexpr std::int32_t Status_up = 0;
    static constexpr std::int32_t Status_down = 1;
    std::int32_t m_Status_up = Status_up;
    std::int32_t m_Status_down = Status_down;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_status"),
    };

    Toolkit::Controller* cont_status = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_onOff> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM503_profile
