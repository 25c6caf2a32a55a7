/*
 * Builds the button as its own class and fills its two picture fields and its text field in the
 * construction hook.
 */
#include "money/binders/CS613_pp_redeem/btn_faceBook.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<btn_faceBook> btn_faceBook::CreateInstance() {
    return Toolkit::CreateAs<btn_faceBook>("CS613_pp_redeem", "btn_faceBook");
}

void btn_faceBook::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The arguments are places in kBoundMembers, so these calls have to keep to the order of its
    // entries.
    imgSignin = bind.ChildAt<Toolkit::Image>(0);
    imgFacebookLogo = bind.ChildAt<Toolkit::Image>(1);
    textName = bind.ChildAt<Toolkit::TextField>(2);
}

}  // namespace UI::CS613_pp_redeem
