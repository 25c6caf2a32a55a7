/*
 * Creates the update window from its package item and resolves its text and two buttons in the
 * construction hook, before which the pointers are null.
 */
#include "net/ui/CS603_gameWindows/com_gameUpdate.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS603_gameWindows {

std::unique_ptr<com_gameUpdate> com_gameUpdate::CreateInstance() {
    return Toolkit::CreateAs<com_gameUpdate>("CS603_gameWindows", "com_gameUpdate");
}

void com_gameUpdate::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Indexes run over kBoundMembers: entries 0, 1 and 2 stand for children 2, 3 and 4.
    desc = bind.ChildAt<Toolkit::TextField>(0);
    btn_update = bind.ChildAt<Toolkit::Button>(1);
    btn_close = bind.ChildAt<Toolkit::Button>(2);
}

}  // namespace UI::CS603_gameWindows
