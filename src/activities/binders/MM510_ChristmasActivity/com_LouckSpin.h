/*
 * Declares the wheel as a component whose parts are described twice: once as a constexpr table and
 * once as typed pointers. The construction hook joins the two by position, so table entry i has to
 * describe the i-th pointer. Nested cells, the title and the button carry the item address of
 * their own class in the table, which ties each of them to the class that the hook casts it to.
 */
#pragma once

#include <memory>
#include <string_view>

#include "activities/binders/MM510_ChristmasActivity/btn_spin.h"
#include "activities/binders/MM510_ChristmasActivity/com_LouckSpinitem.h"
#include "activities/binders/MM510_ChristmasActivity/com_title.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
// A forward declaration is enough for a class used here through a pointer. The cell, title and
// button headers are included in full because the table reads their URL constants.
class Image;
}  // namespace Toolkit

namespace UI::MM510_ChristmasActivity {

// The eight-cell marquee wheel.
class com_LouckSpin : public Toolkit::Component {
  public:
    // The hook hands this address to the MemberBinder together with the table, so it has to belong
    // to the same item that CreateInstance names.
    static constexpr std::string_view URL = "ui://mm510chrc05";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(0, "bg", Toolkit::ChildKind::Image),
        Toolkit::BoundMember::Child(1, "reward0", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(2, "reward1", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(3, "reward2", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(4, "reward3", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(5, "reward4", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(6, "reward5", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(7, "reward6", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(8, "reward7", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(9, "com_title_", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_title::URL),
        Toolkit::BoundMember::Child(10, "item_reward", Toolkit::ChildKind::Component,
                                    UI::MM510_ChristmasActivity::com_LouckSpinitem::URL),
        Toolkit::BoundMember::Child(11, "btn_spin", Toolkit::ChildKind::Button,
                                    UI::MM510_ChristmasActivity::btn_spin::URL),
    };

    // This pointer and those below stay null until OnConstructed has run, so code that uses them
    // has to come after construction. They are raw pointers, and the class does not delete what
    // they point to.
    Toolkit::Image* bg = nullptr;
    // The cells are separate members rather than an array, so code that wants to pick one by index
    // has to build its own list from reward0 to reward7.
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward0 = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward1 = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward2 = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward3 = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward4 = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward5 = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward6 = nullptr;
    UI::MM510_ChristmasActivity::com_LouckSpinitem* reward7 = nullptr;
    // The trailing underscore keeps the member apart from the class com_title, and the table entry
    // is spelled the same way.
    UI::MM510_ChristmasActivity::com_title* com_title_ = nullptr;
    // Shares the cell class, so it has the same inner controllers and images as a cell, yet it is
    // not one of the eight numbered rewards.
    UI::MM510_ChristmasActivity::com_LouckSpinitem* item_reward = nullptr;
    // Member and class share one name, so the type has to be written with its namespace; inside
    // this class a bare btn_spin means the pointer.
    UI::MM510_ChristmasActivity::btn_spin* btn_spin = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_LouckSpin> CreateInstance();

    // A new entry in the middle of the table moves every later position, and the numbers in this
    // hook have to move with it.
    void OnConstructed() override;
};

}  // namespace UI::MM510_ChristmasActivity
