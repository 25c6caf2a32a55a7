/*
 * Creates the button from its package item and binds its two texts once the base class is
 * constructed; reordering kBoundMembers without changing the ChildAt numbers would mix up the
 * pointers.
 */
#include "shell/ui/MM503_profile/btn_gifts.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM503_profile {

std::unique_ptr<btn_gifts> btn_gifts::CreateInstance() {
    return Toolkit::CreateAs<btn_gifts>("MM503_profile", "btn_gifts");
}

void btn_gifts::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_title = bind.ChildAt<Toolkit::TextField>(0);
    text_content = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM503_profile
