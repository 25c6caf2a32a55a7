#include "money/binders/MM511_PaypalByTimer/btn_enterInput.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM511_PaypalByTimer {

std::unique_ptr<btn_enterInput> btn_enterInput::CreateInstance() {
    return Toolkit::CreateAs<btn_enterInput>("MM511_PaypalByTimer", "btn_enterInput");
}

void btn_enterInput::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    img = bind.ChildAt<Toolkit::Image>(0);
}

}  // namespace UI::MM511_PaypalByTimer
