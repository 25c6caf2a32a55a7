/*
 * Builds the coin counter and resolves its button, icon and text into member pointers when
 * construction completes.
 */
#include "shell/ui/MM101_basicInfo/com_coins.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM101_basicInfo {

std::unique_ptr<com_coins> com_coins::CreateInstance() {
    return Toolkit::CreateAs<com_coins>("MM101_basicInfo", "com_coins");
}

void com_coins::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Entries and child indices coincide here, 0 to 2, but the argument still counts entries of
    // kBoundMembers.
    btn_coin = bind.ChildAt<Toolkit::Button>(0);
    img_icon = bind.ChildAt<Toolkit::Image>(1);
    text_coin = bind.ChildAt<Toolkit::TextField>(2);
}

}  // namespace UI::MM101_basicInfo
