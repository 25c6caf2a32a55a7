/*
 * Builds the meteor button and binds its icon once the toolkit has constructed it.
 */
#include "puzzle/screens/binders/G001_topBar/btn_meteor.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"

namespace UI::G001_topBar {

std::unique_ptr<btn_meteor> btn_meteor::CreateInstance() {
    return Toolkit::CreateAs<btn_meteor>("G001_topBar", "btn_meteor");
}

void btn_meteor::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 of the table, whose entry names child 1.
    img_icon = bind.ChildAt<Toolkit::Image>(0);
}

}  // namespace UI::G001_topBar
