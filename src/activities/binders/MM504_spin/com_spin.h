#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM504_spin/btn_startSpin.h"
#include "activities/binders/MM504_spin/com_spinRot.h"
#include "activities/binders/MM504_spin/com_spinTime.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class List;
}  // namespace Toolkit

namespace UI::MM504_spin {

// The wheel with its charges, countdown and spin button.
class com_spin : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://mm504spnc02";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "com_spinTime", Toolkit::ChildKind::Component,
                                    UI::MM504_spin::com_spinTime::URL),
        Toolkit::BoundMember::Child(2, "btn_rotation", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_startSpin::URL),
        Toolkit::BoundMember::Child(3, "list_diamond", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(4, "com_spinRot", Toolkit::ChildKind::Component,
                                    UI::MM504_spin::com_spinRot::URL),
    };

    UI::MM504_spin::com_spinTime* com_spinTime = nullptr;
    UI::MM504_spin::btn_startSpin* btn_rotation = nullptr;
    Toolkit::List* list_diamond = nullptr;
    UI::MM504_spin::com_spinRot* com_spinRot = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_spin> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM504_spin
