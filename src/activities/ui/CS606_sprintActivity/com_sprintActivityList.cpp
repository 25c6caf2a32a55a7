/*
 * Creates one activity row and caches its texts, its button and the nested icon frame.
 */
#include "activities/ui/CS606_sprintActivity/com_sprintActivityList.h"

#include "activities/ui/CS606_sprintActivity/com_box.h"
#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS606_sprintActivity {

std::unique_ptr<com_sprintActivityList> com_sprintActivityList::CreateInstance() {
    return Toolkit::CreateAs<com_sprintActivityList>("CS606_sprintActivity",
                                                     "com_sprintActivityList");
}

void com_sprintActivityList::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_acitivityIntroduce = bind.ChildAt<Toolkit::TextField>(0);
    btn_letGo = bind.ChildAt<Toolkit::Button>(1);
    // Inside this class the plain name com_box means the field, so the type is written with its
    // full namespace. The child is fetched as that class, not as a plain component.
    com_box = bind.ChildAt<UI::CS606_sprintActivity::com_box>(2);
    text_downTime = bind.ChildAt<Toolkit::TextField>(3);
}

}  // namespace UI::CS606_sprintActivity
