/*
 * Creates a wheel cell and binds its picture controller and amount text after the base button's
 * own construction step.
 */
#include "activities/binders/MM504_spin/btn_item.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM504_spin {

std::unique_ptr<btn_item> btn_item::CreateInstance() {
    return Toolkit::CreateAs<btn_item>("MM504_spin", "btn_item");
}

void btn_item::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Entry 0 holds controller index 1, and entry 1 below holds child index 2.
    icon_type = bind.ControllerAt(0);
    text_test = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM504_spin
