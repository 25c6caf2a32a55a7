/*
 * Builds the offers panel and, on construction, binds its two lists, the tasks text and the nested
 * chest pair.
 */
#include "activities/binders/MM506_SpecialOffersPanel/com_specialOffers.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM506_SpecialOffersPanel {

std::unique_ptr<com_specialOffers> com_specialOffers::CreateInstance() {
    return Toolkit::CreateAs<com_specialOffers>("MM506_SpecialOffersPanel", "com_specialOffers");
}

void com_specialOffers::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Both lists have the same type, so the position alone tells them apart: 0 for list_offer, 2
    // for list_promo.
    list_offer = bind.ChildAt<Toolkit::List>(0);
    text_tasks = bind.ChildAt<Toolkit::TextField>(1);
    list_promo = bind.ChildAt<Toolkit::List>(2);
    com_specialChest = bind.ChildAt<UI::MM506_SpecialOffersPanel::com_specialChest>(3);
}

}  // namespace UI::MM506_SpecialOffersPanel
