/*
 * Builds the mask button from its package item and, once the toolkit calls OnConstructed, resolves
 * gg_bg from child 0 using kBoundMembers.
 */
#include "presentation/ui/MM507_commonMask/btn_mask.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM507_commonMask {

std::unique_ptr<btn_mask> btn_mask::CreateInstance() {
    return Toolkit::CreateAs<btn_mask>("MM507_commonMask", "btn_mask");
}

void btn_mask::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    gg_bg = bind.ChildAt<Toolkit::Graph>(0);
}

}  // namespace UI::MM507_commonMask
