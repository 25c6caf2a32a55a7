#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM504_spin {

// The spin button, plain or with the video look.
class btn_startSpin : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm504spnb01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "vedioReward"),
    };

    Toolkit::Controller* vedioReward = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_startSpin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM504_spin
