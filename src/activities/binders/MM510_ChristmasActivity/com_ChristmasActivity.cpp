/*
 * Creates the event window and resolves its backgrounds, panel list and placeholder graph from the
 * header's table.
 */
#include "activities/binders/MM510_ChristmasActivity/com_ChristmasActivity.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Graph.h"
#include "toolkit/Image.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM510_ChristmasActivity {

// The item is named here by package and component name, while the hook below uses URL; both have
// to mean the same item.
std::unique_ptr<com_ChristmasActivity> com_ChristmasActivity::CreateInstance() {
    return Toolkit::CreateAs<com_ChristmasActivity>("MM510_ChristmasActivity",
                                                    "com_ChristmasActivity");
}

void com_ChristmasActivity::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Positions and child indexes agree here, 0 to 3, but the argument is still the position in
    // the table.
    bg = bind.ChildAt<Toolkit::Graph>(0);
    activityLIst = bind.ChildAt<Toolkit::List>(1);
    spinPos = bind.ChildAt<Toolkit::Graph>(2);
    bg_title = bind.ChildAt<Toolkit::Image>(3);
}

}  // namespace UI::MM510_ChristmasActivity
