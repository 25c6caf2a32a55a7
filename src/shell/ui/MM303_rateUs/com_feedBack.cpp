/*
 * Builds the feedback window and binds its title, its star and advice lists, and its send and
 * close buttons.
 */
#include "shell/ui/MM303_rateUs/com_feedBack.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM303_rateUs {

std::unique_ptr<com_feedBack> com_feedBack::CreateInstance() {
    return Toolkit::CreateAs<com_feedBack>("MM303_rateUs", "com_feedBack");
}

void com_feedBack::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The table skips unbound children: entries 0 to 4 stand for children 2, 4, 5, 7 and 10.
    title = bind.ChildAt<Toolkit::TextField>(0);
    list_star = bind.ChildAt<Toolkit::List>(1);
    btn_feedback = bind.ChildAt<Toolkit::Button>(2);
    list_advice = bind.ChildAt<Toolkit::List>(3);
    btn_close = bind.ChildAt<Toolkit::Button>(4);
}

}  // namespace UI::MM303_rateUs
