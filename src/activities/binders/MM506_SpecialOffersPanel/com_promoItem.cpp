/*
 * Builds one promotion entry and, on construction, binds a picture loader and three text fields by
 * table position.
 */
#include "activities/binders/MM506_SpecialOffersPanel/com_promoItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM506_SpecialOffersPanel {

std::unique_ptr<com_promoItem> com_promoItem::CreateInstance() {
    return Toolkit::CreateAs<com_promoItem>("MM506_SpecialOffersPanel", "com_promoItem");
}

void com_promoItem::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    loader_tex = bind.ChildAt<Toolkit::Loader>(0);
    // The three texts share one type and kind, so swapped positions would still compile and put
    // text in the wrong field.
    text_title = bind.ChildAt<Toolkit::TextField>(1);
    text_desc = bind.ChildAt<Toolkit::TextField>(2);
    text_reward = bind.ChildAt<Toolkit::TextField>(3);
}

}  // namespace UI::MM506_SpecialOffersPanel
