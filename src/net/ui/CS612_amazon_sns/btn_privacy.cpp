/*
 * Creates the privacy link from its package item and resolves its text on construction.
 */
#include "net/ui/CS612_amazon_sns/btn_privacy.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<btn_privacy> btn_privacy::CreateInstance() {
    return Toolkit::CreateAs<btn_privacy>("CS612_amazon_sns", "btn_privacy");
}

void btn_privacy::OnConstructed() {
    // Despite the btn_ prefix the base is Component, so the forms list this child as
    // ChildKind::Component.
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    privacy = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::CS612_amazon_sns
