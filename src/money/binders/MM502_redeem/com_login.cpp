#include "money/binders/MM502_redeem/com_login.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/TextInput.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_login> com_login::CreateInstance() {
    return Toolkit::CreateAs<com_login>("MM502_redeem", "com_login");
}

void com_login::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_showStatus = bind.ControllerAt(0);
    com_card = bind.ChildAt<UI::MM502_redeem::com_cardImg>(1);
    btn_redeem = bind.ChildAt<Toolkit::Button>(2);
    com_coin = bind.ChildAt<UI::MM502_redeem::com_coin>(3);
    text_title = bind.ChildAt<Toolkit::TextField>(4);
    textp_email = bind.ChildAt<Toolkit::TextInput>(5);
    textp_retype = bind.ChildAt<Toolkit::TextInput>(6);
    ipone1 = bind.ChildAt<Toolkit::TextField>(7);
    ipone2 = bind.ChildAt<Toolkit::TextField>(8);
    text_emailErr = bind.ChildAt<Toolkit::TextField>(9);
    text_emailErr_2 = bind.ChildAt<Toolkit::TextField>(10);
    text_errCode = bind.ChildAt<Toolkit::TextField>(11);
    btn_google = bind.ChildAt<Toolkit::Button>(12);
    btn_facebook = bind.ChildAt<Toolkit::Button>(13);
    btn_close = bind.ChildAt<Toolkit::Button>(14);
}

}  // namespace UI::MM502_redeem
