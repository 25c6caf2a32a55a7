/*
 * Builds the chest pair and, on construction, stores typed pointers to the free and video chest
 * buttons.
 */
#include "activities/binders/MM506_SpecialOffersPanel/com_specialChest.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM506_SpecialOffersPanel {

std::unique_ptr<com_specialChest> com_specialChest::CreateInstance() {
    return Toolkit::CreateAs<com_specialChest>("MM506_SpecialOffersPanel", "com_specialChest");
}

void com_specialChest::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Both fields carry the name of their own class, so the template arguments need the namespace
    // to mean the types.
    btn_freeChest = bind.ChildAt<UI::MM506_SpecialOffersPanel::btn_freeChest>(0);
    btn_videoChest = bind.ChildAt<UI::MM506_SpecialOffersPanel::btn_videoChest>(1);
}

}  // namespace UI::MM506_SpecialOffersPanel
