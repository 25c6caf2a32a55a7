/*
 * Creates the six-box code form from its package item and resolves its description, inputs and
 * continue button on construction.
 */
#include "net/ui/CS612_amazon_sns/com_verify_code.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextInput.h"

namespace UI::CS612_amazon_sns {

std::unique_ptr<com_verify_code> com_verify_code::CreateInstance() {
    return Toolkit::CreateAs<com_verify_code>("CS612_amazon_sns", "com_verify_code");
}

void com_verify_code::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    tv_desc = bind.ChildAt<Toolkit::RichTextField>(0);
    // For the boxes, entry i is child 2i + 1: input1 is entry 1 and child 3, input6 is entry 6 and
    // child 13. The button breaks the pattern, with entry 7 being child 14.
    input1 = bind.ChildAt<Toolkit::TextInput>(1);
    input2 = bind.ChildAt<Toolkit::TextInput>(2);
    input3 = bind.ChildAt<Toolkit::TextInput>(3);
    input4 = bind.ChildAt<Toolkit::TextInput>(4);
    input5 = bind.ChildAt<Toolkit::TextInput>(5);
    input6 = bind.ChildAt<Toolkit::TextInput>(6);
    btn_continue = bind.ChildAt<Toolkit::Button>(7);
}

}  // namespace UI::CS612_amazon_sns
