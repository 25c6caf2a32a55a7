/*
 * Creates the reconnection window from its package item and resolves its four texts and its retry
 * button on construction.
 */
#include "net/ui/CS603_gameWindows/com_retry.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS603_gameWindows {

std::unique_ptr<com_retry> com_retry::CreateInstance() {
    return Toolkit::CreateAs<com_retry>("CS603_gameWindows", "com_retry");
}

void com_retry::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    career = bind.ChildAt<Toolkit::TextField>(0);
    text_reconnectStatus = bind.ChildAt<Toolkit::TextField>(1);
    // The full name is needed because the field btn_retry hides the class of the same name here.
    // Entry 2 also carries that class's URL.
    btn_retry = bind.ChildAt<UI::CS603_gameWindows::btn_retry>(2);
    text_status = bind.ChildAt<Toolkit::TextField>(3);
    text_time = bind.ChildAt<Toolkit::TextField>(4);
}

}  // namespace UI::CS603_gameWindows
