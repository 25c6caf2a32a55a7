/*
 * Declares the sign-in panel, with a constexpr table of its parts and one typed pointer for each
 * table entry. The construction hook walks both in the same order, so adding, removing or moving a
 * part means changing the table, the pointers and the hook together. Day cells, title and button
 * are components of their own, and each fills its own members in its own hook.
 */
#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM510_ChristmasActivity/btn_signIn.h"
#include "activities/binders/MM510_ChristmasActivity/com_christmasSignItem.h"
#include "activities/binders/MM510_ChristmasActivity/com_title.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
// Used here through a pointer, so a declaration is enough; the day, title and button classes need
// their full headers because the table reads their URL.
class Image;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// The seven-day event sign-in.
class com_christmasSign : public Toolkit::Component {
  public:
    // Passed to the MemberBinder in the hook, and has to name the same item as the strings in
    // CreateInstance.
    static constexpr std::string_view URL = "ui://mm510chrc03";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "daySign1", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_christmasSignItem::URL),
        Toolkit::BoundMember::Child(2, "daySign2", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_christmasSignItem::URL),
        Toolkit::BoundMember::Child(3, "daySign3", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_christmasSignItem::URL),
        Toolkit::BoundMember::Child(4, "daySign4", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_christmasSignItem::URL),
        Toolkit::BoundMember::Child(5, "daySign5", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_christmasSignItem::URL),
        Toolkit::BoundMember::Child(6, "daySign6", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_christmasSignItem::URL),
        Toolkit::BoundMember::Child(7, "daySign7", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_christmasSignItem::URL),
        Toolkit::BoundMember::Child(8, "com_title_", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_title::URL),
        Toolkit::BoundMember::Child(9, "btn_sign", Toolkit::ChildKind::Button,
                                    UI::MM510_ChristmasActivity::btn_signIn::URL),
    };

    // Null until OnConstructed has run, like the pointers below. None of them is deleted by this
    // class.
    Toolkit::Image* bg = nullptr;
    // Days are numbered from 1, not 0. Code that counts days from zero has to add one to reach the
    // right member: index 0 is daySign1 and index 6 is daySign7.
    UI::MM510_ChristmasActivity::com_christmasSignItem* daySign1 = nullptr;
    UI::MM510_ChristmasActivity::com_christmasSignItem* daySign2 = nullptr;
    UI::MM510_ChristmasActivity::com_christmasSignItem* daySign3 = nullptr;
    UI::MM510_ChristmasActivity::com_christmasSignItem* daySign4 = nullptr;
    UI::MM510_ChristmasActivity::com_christmasSignItem* daySign5 = nullptr;
    UI::MM510_ChristmasActivity::com_christmasSignItem* daySign6 = nullptr;
    UI::MM510_ChristmasActivity::com_christmasSignItem* daySign7 = nullptr;
    // Named with a trailing underscore so that it does not hide the class com_title inside this
    // class.
    UI::MM510_ChristmasActivity::com_title* com_title_ = nullptr;
    UI::MM510_ChristmasActivity::btn_signIn* btn_sign = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_christmasSign> CreateInstance();

    // Calls the base hook and then assigns the ten pointers above, from position 0 for bg to
    // position 9 for btn_sign.
    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
