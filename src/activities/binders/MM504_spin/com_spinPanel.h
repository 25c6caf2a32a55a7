#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM504_spin/com_spin.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::MM504_spin {

// The lucky spin screen.
class com_spinPanel : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm504spnc01";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "com_spin", Toolkit::ChildKind::Component,
                                    UI::MM504_spin::com_spin::URL),
    };

    UI::MM504_spin::com_spin* com_spin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_spinPanel> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM504_spin
