/*
 * Declares the wheel component as a table of nine members plus one pointer for each. The table
 * drives the binding: OnConstructed hands it to a MemberBinder with the URL and then reads it by
 * position. Table order, field order and the positions in OnConstructed therefore have to change
 * together.
 */
#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM504_spin/btn_item.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace UI::MM504_spin {

// The turning wheel with its nine cells.
class com_spinRot : public Toolkit::Component {
  public:
    // Used in two places: OnConstructed passes it to the binder, and com_spin's table names it as
    // the address of its com_spinRot child.
    static constexpr std::string_view URL = "ui://mm504spnc03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "reward1", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(2, "reward2", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(3, "reward3", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(4, "reward4", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(5, "reward5", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(6, "reward6", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(7, "reward7", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(8, "reward8", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
        Toolkit::BoundMember::Child(9, "reward9", Toolkit::ChildKind::Button,
                                    UI::MM504_spin::btn_item::URL),
    };

    // Null until OnConstructed has run, so read these cells after construction. They are plain
    // pointers that this class does not delete. As an example, reward4 comes from table position
    // 3, whose entry carries the number 4.
    UI::MM504_spin::btn_item* reward1 = nullptr;
    UI::MM504_spin::btn_item* reward2 = nullptr;
    UI::MM504_spin::btn_item* reward3 = nullptr;
    UI::MM504_spin::btn_item* reward4 = nullptr;
    UI::MM504_spin::btn_item* reward5 = nullptr;
    UI::MM504_spin::btn_item* reward6 = nullptr;
    UI::MM504_spin::btn_item* reward7 = nullptr;
    UI::MM504_spin::btn_item* reward8 = nullptr;
    UI::MM504_spin::btn_item* reward9 = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_spinRot> CreateInstance();

    // Fills the nine pointers after the base class hook has finished.
    void OnConstructed() override;
};

}  // namespace UI::MM504_spin
