/*
 * Builds the spin component and fills its four member pointers by table position once the toolkit
 * has constructed it.
 */
#include "activities/binders/MM504_spin/com_spin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM504_spin {

std::unique_ptr<com_spin> com_spin::CreateInstance() {
    return Toolkit::CreateAs<com_spin>("MM504_spin", "com_spin");
}

void com_spin::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The type is spelled with its namespace because inside this class plain com_spinTime names
    // the field.
    com_spinTime = bind.ChildAt<UI::MM504_spin::com_spinTime>(0);
    btn_rotation = bind.ChildAt<UI::MM504_spin::btn_startSpin>(1);
    list_diamond = bind.ChildAt<Toolkit::List>(2);
    com_spinRot = bind.ChildAt<UI::MM504_spin::com_spinRot>(3);
}

}  // namespace UI::MM504_spin
