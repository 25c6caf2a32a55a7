/*
 * Creates the title component from its UI package and, in the construction hook, fills its member
 * pointers from the table in the header.
 */
#include "activities/binders/MM510_ChristmasActivity/com_title.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_title> com_title::CreateInstance() {
    return Toolkit::CreateAs<com_title>("MM510_ChristmasActivity", "com_title");
}

void com_title::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    imgContrl = bind.ControllerAt(0);
    androidOrIOSCtrl = bind.ControllerAt(1);
    // Table position and child index differ here: bg is entry 2 but child 0, because the two
    // controllers take the first entries and are numbered separately.
    bg = bind.ChildAt<Toolkit::Image>(2);
    btn_question_ = bind.ChildAt<Toolkit::Button>(3);
    kuang = bind.ChildAt<Toolkit::Image>(4);
    des = bind.ChildAt<Toolkit::TextField>(5);
    explain = bind.ChildAt<Toolkit::Group>(6);
}

}  // namespace UI::MM510_ChristmasActivity
