/*
 * Creates the dollar progress bar and, once the base bar's own hook has run, points its text
 * member at the matching child.
 */
#include "activities/binders/MM509_exitToRetain/pb_dollar.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM509_exitToRetain {

std::unique_ptr<pb_dollar> pb_dollar::CreateInstance() {
    return Toolkit::CreateAs<pb_dollar>("MM509_exitToRetain", "pb_dollar");
}

void pb_dollar::OnConstructed() {
    Toolkit::ProgressBar::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 in kBoundMembers, whose entry names child 2.
    text_coin = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM509_exitToRetain
