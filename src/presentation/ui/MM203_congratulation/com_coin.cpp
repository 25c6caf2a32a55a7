/*
 * Creates the reward line by name and binds its icon loader and text on construction.
 */
#include "presentation/ui/MM203_congratulation/com_coin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM203_congratulation {

std::unique_ptr<com_coin> com_coin::CreateInstance() {
    return Toolkit::CreateAs<com_coin>("MM203_congratulation", "com_coin");
}

void com_coin::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Rows 0 and 1 match the child indices here, so inserting a table row means renumbering these
    // calls.
    gld_icon = bind.ChildAt<Toolkit::Loader>(0);
    text_coin = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::MM203_congratulation
