/*
 * Creates the button from its package item and, on construction, fills its two text pointers; the
 * numbers passed to ChildAt are positions in kBoundMembers, so both orders must agree.
 */
#include "shell/ui/MM503_profile/btn_email.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM503_profile {

std::unique_ptr<btn_email> btn_email::CreateInstance() {
    return Toolkit::CreateAs<btn_email>("MM503_profile", "btn_email");
}

void btn_email::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_title = bind.ChildAt<Toolkit::TextField>(0);
    text_content = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM503_profile
