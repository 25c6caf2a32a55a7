/*
 * Builds one offer entry and, on construction, binds its picture loader, title and nested coin
 * component.
 */
#include "activities/binders/MM506_SpecialOffersPanel/com_offerItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM506_SpecialOffersPanel {

std::unique_ptr<com_offerItem> com_offerItem::CreateInstance() {
    return Toolkit::CreateAs<com_offerItem>("MM506_SpecialOffersPanel", "com_offerItem");
}

void com_offerItem::OnConstructed() {
    // The class is a Button in spite of its com_ prefix, so Button's hook runs before the members
    // are bound.
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    loader_tex = bind.ChildAt<Toolkit::Loader>(0);
    text_title = bind.ChildAt<Toolkit::TextField>(1);
    btn_get = bind.ChildAt<UI::MM506_SpecialOffersPanel::btn_coin>(2);
}

}  // namespace UI::MM506_SpecialOffersPanel
