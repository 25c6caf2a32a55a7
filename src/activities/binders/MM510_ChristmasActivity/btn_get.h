#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
class Image;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// A claim button: its state and whether it plays a video first.
class btn_get : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://mm510chrb01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "getState"),
        Toolkit::BoundMember::Controller(2, "isHasVideo"),
        Toolkit::BoundMember::Child(1, "ad", Toolkit::ChildKind::Image),
    };

    Toolkit::Controller* getState = nullptr;
    Toolkit::Controller* isHasVideo = nullptr;
    Toolkit::Image* ad = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_get> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
