/*
 * Creates the watermark from its package item and resolves its single text on construction.
 */
#include "net/ui/CS603_gameWindows/com_waterMask.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS603_gameWindows {

std::unique_ptr<com_waterMask> com_waterMask::CreateInstance() {
    return Toolkit::CreateAs<com_waterMask>("CS603_gameWindows", "com_waterMask");
}

void com_waterMask::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Null until this line runs, so the code can be written only to a constructed component.
    text_code = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::CS603_gameWindows
