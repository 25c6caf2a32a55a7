/*
 * Creates the country list dialog from its package item and resolves its list on construction.
 */
#include "net/ui/CS612_amazon_sns/com_list_dialog.h"

#include "toolkit/BoundClass.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<com_list_dialog> com_list_dialog::CreateInstance() {
    return Toolkit::CreateAs<com_list_dialog>("CS612_amazon_sns", "com_list_dialog");
}

void com_list_dialog::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Entry 0 is child 1 of the dialog. The list is only located here; no rows are added.
    list = bind.ChildAt<Toolkit::List>(0);
}

}  // namespace UI::CS612_amazon_sns
