/*
 * Creates the free-prop window and, during construction, fills its two controllers first and then
 * its texts, image and buttons from the member table.
 */
#include "puzzle/screens/binders/G008_propPush/com_propPush.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G008_propPush {

std::unique_ptr<com_propPush> com_propPush::CreateInstance() {
    return Toolkit::CreateAs<com_propPush>("G008_propPush", "com_propPush");
}

void com_propPush::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_prop = bind.ControllerAt(0);
    cont_failed = bind.ControllerAt(1);
    tips = bind.ChildAt<Toolkit::TextField>(2);
    failed = bind.ChildAt<Toolkit::TextField>(3);
    img_pb = bind.ChildAt<Toolkit::Image>(4);
    // From here row and child number part: row 5 is child 8, row 6 is child 9 and row 7 is child
    // 11.
    btn_tryAgain = bind.ChildAt<Toolkit::Button>(5);
    text_pb = bind.ChildAt<Toolkit::TextField>(6);
    btn_close = bind.ChildAt<Toolkit::Button>(7);
}

}  // namespace UI::G008_propPush
