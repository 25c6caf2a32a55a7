/*
 * Builds the progress bar and fills its marker pointer on construction.
 */
#include "shell/ui/CS608_loading/pb_bar.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS608_loading {

std::unique_ptr<pb_bar> pb_bar::CreateInstance() {
    return Toolkit::CreateAs<pb_bar>("CS608_loading", "pb_bar");
}

void pb_bar::OnConstructed() {
    Toolkit::ProgressBar::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Entry 0 of kBoundMembers names child 2, so the two numbers differ.
    img_rotateAni = bind.ChildAt<Toolkit::Image>(0);
}

}  // namespace UI::CS608_loading
