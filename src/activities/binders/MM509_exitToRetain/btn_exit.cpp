/*
 * Builds the quit button and, on construction, binds its description text.
 */
#include "activities/binders/MM509_exitToRetain/btn_exit.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM509_exitToRetain {

std::unique_ptr<btn_exit> btn_exit::CreateInstance() {
    return Toolkit::CreateAs<btn_exit>("MM509_exitToRetain", "btn_exit");
}

void btn_exit::OnConstructed() {
    // Button's hook is the one to call; the second base, ButtonPages, takes no part in the
    // binding.
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    desc = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM509_exitToRetain
