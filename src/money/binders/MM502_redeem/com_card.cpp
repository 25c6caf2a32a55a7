#include "money/binders/MM502_redeem/com_card.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM502_redeem {

std::unique_ptr<com_card> com_card::CreateInstance() {
    return Toolkit::CreateAs<com_card>("MM502_redeem", "com_card");
}

void com_card::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn_card = bind.ChildAt<UI::MM502_redeem::btn_coin>(0);
    com_img = bind.ChildAt<UI::MM502_redeem::com_cardImg>(1);
    text_title = bind.ChildAt<Toolkit::TextField>(2);
}

}  // namespace UI::MM502_redeem
