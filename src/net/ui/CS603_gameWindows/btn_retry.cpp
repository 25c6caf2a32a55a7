/*
 * Builds the retry button from its package item and, once constructed, points its title field at
 * the matching child.
 */
#include "net/ui/CS603_gameWindows/btn_retry.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS603_gameWindows {

std::unique_ptr<btn_retry> btn_retry::CreateInstance() {
    return Toolkit::CreateAs<btn_retry>("CS603_gameWindows", "btn_retry");
}

void btn_retry::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The argument is an index into kBoundMembers, not a child position: entry 0 names child 1.
    name_Btn = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::CS603_gameWindows
