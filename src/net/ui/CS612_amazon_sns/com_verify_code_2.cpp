/*
 * Creates the one-box code form from its package item and resolves its text, input, button and two
 * links on construction.
 */
#include "net/ui/CS612_amazon_sns/com_verify_code_2.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextInput.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<com_verify_code_2> com_verify_code_2::CreateInstance() {
    return Toolkit::CreateAs<com_verify_code_2>("CS612_amazon_sns", "com_verify_code_2");
}

void com_verify_code_2::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    tv_desc = bind.ChildAt<Toolkit::RichTextField>(0);
    input1 = bind.ChildAt<Toolkit::TextInput>(1);
    // Entry 2 here but entry 7 in com_verify_code: the indexes belong to each class's own table,
    // so these lines cannot be copied between the two forms.
    btn_continue = bind.ChildAt<Toolkit::Button>(2);
    terms = bind.ChildAt<UI::CS612_amazon_sns::btn_terms>(3);
    privacy = bind.ChildAt<UI::CS612_amazon_sns::btn_privacy>(4);
}

}  // namespace UI::CS612_amazon_sns
