/*
 * Creates the wake-up screen from its package and fills its member pointers on construction,
 * following the order of kBoundMembers.
 */
#include "activities/binders/C502_wakeUp/com_wakeUp.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C502_wakeUp {

std::unique_ptr<com_wakeUp> com_wakeUp::CreateInstance() {
    return Toolkit::CreateAs<com_wakeUp>("C502_wakeUp", "com_wakeUp");
}

void com_wakeUp::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Controllers and children share one table, so the children start at entry 1. Inserting an
    // entry shifts every later number here.
    cont_friendIsNull = bind.ControllerAt(0);
    btn_close = bind.ChildAt<Toolkit::Button>(1);
    bgListTitle = bind.ChildAt<Toolkit::Image>(2);
    list_friendList = bind.ChildAt<Toolkit::List>(3);
    btn_invited = bind.ChildAt<Toolkit::Button>(4);
    text_allFriends = bind.ChildAt<Toolkit::TextField>(5);
    text_activedNumber = bind.ChildAt<Toolkit::TextField>(6);
    text_receivedReward = bind.ChildAt<Toolkit::TextField>(7);
    text_pendingReward = bind.ChildAt<Toolkit::TextField>(8);
    btn_free = bind.ChildAt<Toolkit::Button>(9);
    // The full name is needed because the member btn_needHelp hides the class of that name. Entry
    // 10 is child 11.
    btn_needHelp = bind.ChildAt<UI::C502_wakeUp::btn_needHelp>(10);
}

}  // namespace UI::C502_wakeUp
