/*
 * Creates the terms link from its package item and resolves its text on construction.
 */
#include "net/ui/CS612_amazon_sns/btn_terms.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<btn_terms> btn_terms::CreateInstance() {
    return Toolkit::CreateAs<btn_terms>("CS612_amazon_sns", "btn_terms");
}

void btn_terms::OnConstructed() {
    // A plain Component like btn_privacy, and listed as such in the tables of the forms that hold
    // it.
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    terms = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::CS612_amazon_sns
