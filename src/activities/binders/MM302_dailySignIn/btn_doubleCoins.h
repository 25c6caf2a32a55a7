#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM302_dailySignIn {

// The claim button; its controller shows whether a video goes with the claim.
class btn_doubleCoins : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm302sgnb01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "videoCtrl"),
    };

    Toolkit::Controller* videoCtrl = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_doubleCoins> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM302_dailySignIn
