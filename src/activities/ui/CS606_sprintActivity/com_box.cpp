/*
 * Creates the icon frame and caches the loader inside it.
 */
#include "activities/ui/CS606_sprintActivity/com_box.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS606_sprintActivity {

std::unique_ptr<com_box> com_box::CreateInstance() {
    return Toolkit::CreateAs<com_box>("CS606_sprintActivity", "com_box");
}

void com_box::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The frame has a single bound member, entry 0 of kBoundMembers, listed there with the number
    // 1.
    gld_activityIcon = bind.ChildAt<Toolkit::Loader>(0);
}

}  // namespace UI::CS606_sprintActivity
