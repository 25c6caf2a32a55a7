/*
 * Builds the mask button and fills its backdrop pointer on construction.
 */
#include "shell/ui/A000_common/btn_mask.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"

namespace UI::A000_common {

std::unique_ptr<btn_mask> btn_mask::CreateInstance() {
    return Toolkit::CreateAs<btn_mask>("A000_common", "btn_mask");
}

void btn_mask::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // img_bg is null until this runs; 0 picks the first kBoundMembers entry.
    img_bg = bind.ChildAt<Toolkit::Graph>(0);
}

}  // namespace UI::A000_common
