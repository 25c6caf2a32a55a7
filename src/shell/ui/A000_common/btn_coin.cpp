/*
 * Builds the coin button and fills its text field pointer on construction.
 */
#include "shell/ui/A000_common/btn_coin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::A000_common {

std::unique_ptr<btn_coin> btn_coin::CreateInstance() {
    return Toolkit::CreateAs<btn_coin>("A000_common", "btn_coin");
}

void btn_coin::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // 0 is the entry in kBoundMembers; that entry holds the child index, 2.
    text_coin = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::A000_common
