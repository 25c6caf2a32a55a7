/*
 * Creates the reward window by name and, on construction, resolves its children and transitions
 * through the kBoundMembers table.
 */
#include "presentation/ui/MM203_congratulation/com_congratulation.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::MM203_congratulation {

std::unique_ptr<com_congratulation> com_congratulation::CreateInstance() {
    return Toolkit::CreateAs<com_congratulation>("MM203_congratulation", "com_congratulation");
}

void com_congratulation::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Arguments are table rows, not child indices: row 0 is child 1 and row 3 is child 5.
    text_content = bind.ChildAt<UI::MM203_congratulation::com_coin>(0);
    gld_reward = bind.ChildAt<Toolkit::Loader>(1);
    text_title = bind.ChildAt<Toolkit::TextField>(2);
    btn_close = bind.ChildAt<Toolkit::Button>(3);
    // The full type name is needed because the member btn_first hides the class.
    btn_first = bind.ChildAt<UI::MM203_congratulation::btn_first>(4);
    btn_second = bind.ChildAt<UI::MM203_congratulation::btn_second>(5);
    // Rows 6 to 8 hold transitions 0 to 2, which are counted apart from the children.
    tra_open = bind.TransitionAt(6);
    t1 = bind.TransitionAt(7);
    t2 = bind.TransitionAt(8);
}

}  // namespace UI::MM203_congratulation
