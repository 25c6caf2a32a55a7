/*
 * Builds the loading screen and links its status text and progress bar.
 */
#include "shell/ui/CS608_loading/com_loading.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS608_loading {

std::unique_ptr<com_loading> com_loading::CreateInstance() {
    return Toolkit::CreateAs<com_loading>("CS608_loading", "com_loading");
}

void com_loading::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    text_severStatus = bind.ChildAt<Toolkit::TextField>(0);
    // Entry 1 stands for child 3 and is typed as pb_bar, so that class must be bound as well.
    pb_loading = bind.ChildAt<UI::CS608_loading::pb_bar>(1);
}

}  // namespace UI::CS608_loading
