/*
 * Creates the panel and, on construction, binds its frame, list, title and close button from
 * kBoundMembers.
 */
#include "puzzle/screens/binders/G503_longTermReward/com_progress.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::G503_longTermReward {

std::unique_ptr<com_progress> com_progress::CreateInstance() {
    return Toolkit::CreateAs<com_progress>("G503_longTermReward", "com_progress");
}

void com_progress::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    com_frame = bind.ChildAt<Toolkit::Image>(0);
    dayTasksList = bind.ChildAt<Toolkit::List>(1);
    title = bind.ChildAt<Toolkit::TextField>(2);
    // Table position and child index agree for the first three fields but part here: entry 3 names
    // child 4, as child 3 has no entry.
    btn_close = bind.ChildAt<Toolkit::Button>(3);
}

}  // namespace UI::G503_longTermReward
