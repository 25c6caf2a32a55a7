/*
 * Creates the lobby and, on construction, resolves its texts, buttons, nested entry and animation
 * through kBoundMembers.
 */
#include "shell/ui/MM508_main/com_main.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::MM508_main {

std::unique_ptr<com_main> com_main::CreateInstance() {
    return Toolkit::CreateAs<com_main>("MM508_main", "com_main");
}

void com_main::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_bestTitle = bind.ChildAt<Toolkit::TextField>(0);
    text_bestScore = bind.ChildAt<Toolkit::TextField>(1);
    btn_play = bind.ChildAt<Toolkit::Button>(2);
    btn_invite = bind.ChildAt<Toolkit::Button>(3);
    // Four entries share the class btn_shop, so only the entry number tells them apart; swapping
    // two of these numbers would still compile.
    btn_task = bind.ChildAt<UI::MM508_main::btn_shop>(4);
    btn_shop = bind.ChildAt<UI::MM508_main::btn_shop>(5);
    btn_paypleShop = bind.ChildAt<UI::MM508_main::btn_shop>(6);
    btn_profiles = bind.ChildAt<UI::MM508_main::btn_shop>(7);
    btn_spin = bind.ChildAt<UI::MM508_main::btn_spin>(8);
    com_activity = bind.ChildAt<UI::MM508_main::com_activity>(9);
    // The table's last entry: number 10 here, but transition 0 of the component.
    playBtn = bind.TransitionAt(10);
}

}  // namespace UI::MM508_main
