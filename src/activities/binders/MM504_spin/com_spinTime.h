#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM504_spin {

// The countdown to the next charge.
class com_spinTime : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm504spnc04";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "text_time", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_time = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_spinTime> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM504_spin
