/*
 * Creates one friend row and, on construction, points its four fields at the layout's children
 * through the kBoundMembers table.
 */
#include "activities/binders/C502_wakeUp/com_wakeUpItem.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::C502_wakeUp {

std::unique_ptr<com_wakeUpItem> com_wakeUpItem::CreateInstance() {
    return Toolkit::CreateAs<com_wakeUpItem>("C502_wakeUp", "com_wakeUpItem");
}

void com_wakeUpItem::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The argument is a position in kBoundMembers, not the child index: 0 picks the entry declared
    // as Child(1).
    text_total = bind.ChildAt<Toolkit::TextField>(0);
    text_pending = bind.ChildAt<Toolkit::TextField>(1);
    gld_head = bind.ChildAt<Toolkit::Loader>(2);
    text_playerName = bind.ChildAt<Toolkit::TextField>(3);
}

}  // namespace UI::C502_wakeUp
