#include "money/binders/CS613_pp_redeem/com_player.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS613_pp_redeem {

std::unique_ptr<com_player> com_player::CreateInstance() {
    return Toolkit::CreateAs<com_player>("CS613_pp_redeem", "com_player");
}

void com_player::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_player = bind.ControllerAt(0);
    icon = bind.ChildAt<Toolkit::Loader>(1);
    tv_name = bind.ChildAt<Toolkit::TextField>(2);
    btn_invite = bind.ChildAt<UI::CS613_pp_redeem::btn_invite>(3);
}

}  // namespace UI::CS613_pp_redeem
