#include "money/binders/CS613_pp_redeem/com_pp_login.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Component.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<com_pp_login> com_pp_login::CreateInstance() {
    return Toolkit::CreateAs<com_pp_login>("CS613_pp_redeem", "com_pp_login");
}

void com_pp_login::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_showStatus = bind.ControllerAt(0);
    btn_close = bind.ChildAt<Toolkit::Button>(1);
    com_raypal = bind.ChildAt<Toolkit::Component>(2);
    btn_redeem = bind.ChildAt<Toolkit::Button>(3);
    textp_email = bind.ChildAt<Toolkit::TextInput>(4);
    textp_retype = bind.ChildAt<Toolkit::TextInput>(5);
    btn_google = bind.ChildAt<Toolkit::Button>(6);
    btn_facebook = bind.ChildAt<UI::CS613_pp_redeem::btn_faceBook>(7);
    text_errCode = bind.ChildAt<Toolkit::TextField>(8);
}

}  // namespace UI::CS613_pp_redeem
