/*
 * Creates a goal's row and binds its controller, three display children and a btn_getReward, which
 * binds its own parts in turn.
 */
#include "puzzle/screens/binders/G503_longTermReward/com_taskItem.h"

#include "puzzle/screens/binders/G503_longTermReward/btn_getReward.h"
#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"

namespace UI::G503_longTermReward {

std::unique_ptr<com_taskItem> com_taskItem::CreateInstance() {
    return Toolkit::CreateAs<com_taskItem>("G503_longTermReward", "com_taskItem");
}

void com_taskItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    longreward = bind.ControllerAt(0);
    // The controller takes entry 0, so each child sits one entry past its own index: icon is child
    // 0 at entry 1.
    icon = bind.ChildAt<Toolkit::Loader>(1);
    taskDsc = bind.ChildAt<Toolkit::RichTextField>(2);
    taskCount = bind.ChildAt<Toolkit::TextField>(3);
    // The field btn_getReward hides its class name here, hence the full qualification.
    btn_getReward = bind.ChildAt<UI::G503_longTermReward::btn_getReward>(4);
}

}  // namespace UI::G503_longTermReward
