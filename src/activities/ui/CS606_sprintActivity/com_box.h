#pragma once

#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Loader;
}  // namespace Toolkit

namespace UI::CS606_sprintActivity {

// The frame of an activity's icon.
class com_box : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://c606spacbox1";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "gld_activityIcon", Toolkit::ChildKind::Loader),
    };

    Toolkit::Loader* gld_activityIcon = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_box> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::CS606_sprintActivity
