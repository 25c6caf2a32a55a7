/*
 * Creates one day cell and resolves its state controller, texts, finish image and animation from
 * the header's table.
 */
#include "activities/binders/MM510_ChristmasActivity/com_christmasSignItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextField.h"
#include "toolkit/Transition.h"

namespace UI::MM510_ChristmasActivity {

std::unique_ptr<com_christmasSignItem> com_christmasSignItem::CreateInstance() {
    return Toolkit::CreateAs<com_christmasSignItem>("MM510_ChristmasActivity",
                                                    "com_christmasSignItem");
}

void com_christmasSignItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    finishSign = bind.ControllerAt(0);
    dayText = bind.ChildAt<Toolkit::RichTextField>(1);
    // Position and child index part ways here: position 2 holds child 3, and position 3 holds
    // child 4. Child 2 has no entry in the table.
    rewardText = bind.ChildAt<Toolkit::TextField>(2);
    finishiImg = bind.ChildAt<Toolkit::Image>(3);
    // The last position, 4, leads to transition 0, which is counted apart from the children.
    signAnima = bind.TransitionAt(4);
}

}  // namespace UI::MM510_ChristmasActivity
