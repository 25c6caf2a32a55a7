/*
 * Declares the block of six day cells that com_checkIn holds as one child. The member table, the
 * pointers and the construction hook describe the same six cells in the same order, so a change to
 * one has to be carried through to the others.
 */
#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM302_dailySignIn/com_box.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::MM302_dailySignIn {

// The calendar's first six days.
class com_map : public Toolkit::Component {
  public:
    // The member table of com_checkIn refers to this constant for its com_map child, so a new
    // address reaches both places.
    static constexpr std::string_view URL = "ui://mm302sgnc03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "com_box0", Toolkit::ChildKind::Component,
                                    UI::MM302_dailySignIn::com_box::URL),
        Toolkit::BoundMember::Child(2, "com_box1", Toolkit::ChildKind::Component,
                                    UI::MM302_dailySignIn::com_box::URL),
        Toolkit::BoundMember::Child(3, "com_box2", Toolkit::ChildKind::Component,
                                    UI::MM302_dailySignIn::com_box::URL),
        Toolkit::BoundMember::Child(4, "com_box3", Toolkit::ChildKind::Component,
                                    UI::MM302_dailySignIn::com_box::URL),
        Toolkit::BoundMember::Child(5, "com_box4", Toolkit::ChildKind::Component,
                                    UI::MM302_dailySignIn::com_box::URL),
        Toolkit::BoundMember::Child(6, "com_box5", Toolkit::ChildKind::Component,
                                    UI::MM302_dailySignIn::com_box::URL),
    };

    // The six pointers stay null until OnConstructed has run. They are plain pointers, so
    // destroying this object does not delete the cells through them.
    UI::MM302_dailySignIn::com_box* com_box0 = nullptr;
    UI::MM302_dailySignIn::com_box* com_box1 = nullptr;
    UI::MM302_dailySignIn::com_box* com_box2 = nullptr;
    UI::MM302_dailySignIn::com_box* com_box3 = nullptr;
    UI::MM302_dailySignIn::com_box* com_box4 = nullptr;
    UI::MM302_dailySignIn::com_box* com_box5 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_map> CreateInstance();

    // Calls the base hook first, then assigns each cell by its position in kBoundMembers.
    void OnConstructed() override;
};

}  // namespace UI::MM302_dailySignIn
