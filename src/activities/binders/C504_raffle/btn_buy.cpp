/*
 * Creates the buy button and binds its controller and text field on construction.
 */
#include "activities/binders/C504_raffle/btn_buy.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C504_raffle {

std::unique_ptr<btn_buy> btn_buy::CreateInstance() {
    return Toolkit::CreateAs<btn_buy>("C504_raffle", "btn_buy");
}

void btn_buy::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Table position 0 is the controller declared with index 1; position 1 is the child that also
    // has index 1.
    cont_video = bind.ControllerAt(0);
    text_number = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::C504_raffle
