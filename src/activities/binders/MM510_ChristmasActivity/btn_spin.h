#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// The wheel's spin button: spins left, and free or after a video.
class btn_spin : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm510chrb03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "spinContrl"),
        Toolkit::BoundMember::Controller(2, "IsFree"),
    };

    Toolkit::Controller* spinContrl = nullptr;
    Toolkit::Controller* IsFree = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_spin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
