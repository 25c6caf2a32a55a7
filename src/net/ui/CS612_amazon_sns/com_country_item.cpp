/*
 * Creates one country row from its package item and resolves its flag loader and text on
 * construction.
 */
#include "net/ui/CS612_amazon_sns/com_country_item.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<com_country_item> com_country_item::CreateInstance() {
    return Toolkit::CreateAs<com_country_item>("CS612_amazon_sns", "com_country_item");
}

void com_country_item::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Only the loader is resolved here; no flag image is chosen, so whoever fills the row sets
    // both flag and text.
    gld_flag = bind.ChildAt<Toolkit::Loader>(0);
    text = bind.ChildAt<Toolkit::TextField>(1);
}

}  // namespace UI::CS612_amazon_sns
