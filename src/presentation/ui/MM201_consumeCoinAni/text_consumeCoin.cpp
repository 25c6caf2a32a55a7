/*
 * Creates the coin text component by name and binds its one text field on construction.
 */
#include "presentation/ui/MM201_consumeCoinAni/text_consumeCoin.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM201_consumeCoinAni {

std::unique_ptr<text_consumeCoin> text_consumeCoin::CreateInstance() {
    return Toolkit::CreateAs<text_consumeCoin>("MM201_consumeCoinAni", "text_consumeCoin");
}

void text_consumeCoin::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Row 0 of kBoundMembers; text_coin stays null until this hook has run.
    text_coin = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM201_consumeCoinAni
