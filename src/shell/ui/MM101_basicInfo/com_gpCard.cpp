/*
 * Builds the cash counter, a button rather than a plain component, and binds its icon and text.
 */
#include "shell/ui/MM101_basicInfo/com_gpCard.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM101_basicInfo {

std::unique_ptr<com_gpCard> com_gpCard::CreateInstance() {
    return Toolkit::CreateAs<com_gpCard>("MM101_basicInfo", "com_gpCard");
}

void com_gpCard::OnConstructed() {
    // The direct base is Button, so calling Component's hook instead would bypass Button's.
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    img_icon = bind.ChildAt<Toolkit::Image>(0);
    text_coin = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM101_basicInfo
