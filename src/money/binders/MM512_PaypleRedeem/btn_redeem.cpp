#include "money/binders/MM512_PaypleRedeem/btn_redeem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Group.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace UI::MM512_PaypleRedeem {

std::unique_ptr<btn_redeem> btn_redeem::CreateInstance() {
    return Toolkit::CreateAs<btn_redeem>("MM512_PaypleRedeem", "btn_redeem");
}

void btn_redeem::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    iconType = bind.ControllerAt(0);
    finishTask = bind.ControllerAt(1);
    icon_money = bind.ChildAt<Toolkit::Image>(2);
    paypleValue = bind.ChildAt<Toolkit::TextField>(3);
    kuang = bind.ChildAt<Toolkit::Image>(4);
    redeemValue = bind.ChildAt<Toolkit::RichTextField>(5);
    normal = bind.ChildAt<Toolkit::Group>(6);
    img_cai = bind.ChildAt<Toolkit::Image>(7);
    state = bind.ChildAt<Toolkit::TextField>(8);
    videoSlider = bind.ChildAt<::UI::MM512_PaypleRedeem::videoSlider>(9);
    paypleDesc = bind.ChildAt<Toolkit::RichTextField>(10);
    timeValue = bind.ChildAt<Toolkit::TextField>(11);
    time = bind.ChildAt<Toolkit::Group>(12);
    pendingTime = bind.ChildAt<Toolkit::TextField>(13);
    pending = bind.ChildAt<Toolkit::TextField>(14);
    complate = bind.ChildAt<Toolkit::TextField>(15);
    redeem = bind.ChildAt<Toolkit::Group>(16);
}

}  // namespace UI::MM512_PaypleRedeem
