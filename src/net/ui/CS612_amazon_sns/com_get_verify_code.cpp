/*
 * Creates the phone-number form from its package item and resolves its flag, input and three
 * nested package components on construction.
 */
#include "net/ui/CS612_amazon_sns/com_get_verify_code.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Loader.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextInput.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<com_get_verify_code> com_get_verify_code::CreateInstance() {
    return Toolkit::CreateAs<com_get_verify_code>("CS612_amazon_sns", "com_get_verify_code");
}

void com_get_verify_code::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    gld_flag = bind.ChildAt<Toolkit::Loader>(0);
    text_phone = bind.ChildAt<Toolkit::TextInput>(1);
    // Entries 2, 3 and 4 are children 6, 8 and 10. Each is typed as a package class and its table
    // entry names that class's URL, so the two must change together.
    btn_send_sms = bind.ChildAt<UI::CS612_amazon_sns::btn_send_sms>(2);
    terms = bind.ChildAt<UI::CS612_amazon_sns::btn_terms>(3);
    privacy = bind.ChildAt<UI::CS612_amazon_sns::btn_privacy>(4);
}

}  // namespace UI::CS612_amazon_sns
