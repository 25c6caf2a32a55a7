#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
}  // namespace Toolkit

namespace UI::CS606_sprintActivity {

// The activity hub: a close button and one row per activity.
class com_sprintActivity : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c606spacspac1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "btn_close", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(2, "list_activity", Toolkit::ChildKind::List),
    };

    Toolkit::Button* btn_close = nullptr;
    Toolkit::List* list_activity = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_sprintActivity> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS606_sprintActivity
