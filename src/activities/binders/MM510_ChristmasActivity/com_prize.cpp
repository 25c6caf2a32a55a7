/*
 * Creates the prize panel from its UI package and, in the construction hook, fills the member
 * pointers that the rest of the program uses to reach its images, progress text, title and button.
 */
#include "activities/binders/MM510_ChristmasActivity/com_prize.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_prize> com_prize::CreateInstance() {
    return Toolkit::CreateAs<com_prize>("MM510_ChristmasActivity", "com_prize");
}

void com_prize::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    bg = bind.ChildAt<Toolkit::Image>(0);
    bg_2 = bind.ChildAt<Toolkit::Image>(1);
    // Entries 2 and 7 are nested components with classes of their own, so their table rows also
    // carry that class's URL.
    com_title_ = bind.ChildAt<UI::MM510_ChristmasActivity::com_title>(2);
    phone = bind.ChildAt<Toolkit::Image>(3);
    jindu_di = bind.ChildAt<Toolkit::Image>(4);
    jindu_Progress = bind.ChildAt<Toolkit::Image>(5);
    jinduValue = bind.ChildAt<Toolkit::TextField>(6);
    btn_get = bind.ChildAt<UI::MM510_ChristmasActivity::btn_get>(7);
}

}  // namespace UI::MM510_ChristmasActivity
