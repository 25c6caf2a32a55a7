/*
 * Builds the free chest button and, on construction, binds its three text fields from the member
 * table.
 */
#include "activities/binders/MM506_SpecialOffersPanel/btn_freeChest.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM506_SpecialOffersPanel {

std::unique_ptr<btn_freeChest> btn_freeChest::CreateInstance() {
    return Toolkit::CreateAs<btn_freeChest>("MM506_SpecialOffersPanel", "btn_freeChest");
}

void btn_freeChest::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions 0, 1 and 2 select the entries numbered 2, 3 and 4; pass the position here, not the
    // entry's number.
    Free_chest = bind.ChildAt<Toolkit::TextField>(0);
    text_open = bind.ChildAt<Toolkit::TextField>(1);
    text_free_time = bind.ChildAt<Toolkit::TextField>(2);
}

}  // namespace UI::MM506_SpecialOffersPanel
