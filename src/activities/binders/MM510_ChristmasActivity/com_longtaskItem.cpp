/*
 * Creates the long-task row from its UI package and, in the construction hook, points its public
 * members at the row's controller, images, texts and claim button. The members stay null until
 * that hook has run.
 */
#include "activities/binders/MM510_ChristmasActivity/com_longtaskItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_longtaskItem> com_longtaskItem::CreateInstance() {
    return Toolkit::CreateAs<com_longtaskItem>("MM510_ChristmasActivity", "com_longtaskItem");
}

void com_longtaskItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    // The number in each call below is a position in kBoundMembers, so reorder the table and these
    // calls together.
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    rewardID = bind.ControllerAt(0);
    icon = bind.ChildAt<Toolkit::Image>(1);
    iphoneImg = bind.ChildAt<Toolkit::Image>(2);
    btn_get = bind.ChildAt<UI::MM510_ChristmasActivity::btn_get>(3);
    progressText = bind.ChildAt<Toolkit::TextField>(4);
    rewardNum = bind.ChildAt<Toolkit::TextField>(5);
    imgDi = bind.ChildAt<Toolkit::Image>(6);
    jindu = bind.ChildAt<Toolkit::Image>(7);
    imgText = bind.ChildAt<Toolkit::TextField>(8);
}

}  // namespace UI::MM510_ChristmasActivity
