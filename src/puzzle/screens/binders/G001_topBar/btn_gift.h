#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class Controller;
class Loader;
class Transition;
}  // namespace Toolkit

namespace UI::G001_topBar {

// The gift button: what can be collected and which reward kind it shows.
class btn_gift : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://cmt2xmnobnkdh";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(1, "taskFinishState"),
        Toolkit::BoundMember::Controller(2, "giftState"),
        Toolkit::BoundMember::Child(1, "icon1", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Child(2, "icon2", Toolkit::ChildKind::Loader),
        Toolkit::BoundMember::Transition(0, "tra_gift"),
    };

    Toolkit::Controller* taskFinishState = nullptr;
    Toolkit::Controller* giftState = nullptr;
    Toolkit::Loader* icon1 = nullptr;
    Toolkit::Loader* icon2 = nullptr;
    Toolkit::Transition* tra_gift = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_gift> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::G001_topBar
