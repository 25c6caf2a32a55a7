/*
 * Creates the send button from its package item and resolves its background shape on construction.
 */
#include "net/ui/CS612_amazon_sns/btn_send_sms.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Graph.h"
#include "toolkit/MemberBinder.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<btn_send_sms> btn_send_sms::CreateInstance() {
    return Toolkit::CreateAs<btn_send_sms>("CS612_amazon_sns", "btn_send_sms");
}

void btn_send_sms::OnConstructed() {
    // The base here is Button, unlike the two link classes, so Button's own hook is the one to
    // call.
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    btn = bind.ChildAt<Toolkit::Graph>(0);
}

}  // namespace UI::CS612_amazon_sns
