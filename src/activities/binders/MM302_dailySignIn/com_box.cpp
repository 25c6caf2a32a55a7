/*
 * Creates a day cell and fills its controller, picture and text pointers from kBoundMembers.
 */
#include "activities/binders/MM302_dailySignIn/com_box.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM302_dailySignIn {

std::unique_ptr<com_box> com_box::CreateInstance() {
    return Toolkit::CreateAs<com_box>("MM302_dailySignIn", "com_box");
}

void com_box::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_showStatus = bind.ControllerAt(0);
    // Position and child index agree here (entry 1 is child 1) because one controller entry
    // precedes children that start at index 1.
    icon_loader = bind.ChildAt<Toolkit::Loader>(1);
    text_diamondNum = bind.ChildAt<Toolkit::TextField>(2);
    text_day = bind.ChildAt<Toolkit::TextField>(3);
}

}  // namespace UI::MM302_dailySignIn
