/*
 * Builds the coin amount component and, on construction, binds its text field.
 */
#include "activities/binders/MM506_SpecialOffersPanel/btn_coin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM506_SpecialOffersPanel {

std::unique_ptr<btn_coin> btn_coin::CreateInstance() {
    return Toolkit::CreateAs<btn_coin>("MM506_SpecialOffersPanel", "btn_coin");
}

void btn_coin::OnConstructed() {
    // Despite the btn_ prefix the class derives from Component, so the base hook called is
    // Component's, not Button's.
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_coin = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM506_SpecialOffersPanel
