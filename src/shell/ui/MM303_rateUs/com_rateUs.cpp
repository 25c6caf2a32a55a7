/*
 * Builds the rate-us window and binds its star list, title, confirm button and close button.
 */
#include "shell/ui/MM303_rateUs/com_rateUs.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/List.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM303_rateUs {

std::unique_ptr<com_rateUs> com_rateUs::CreateInstance() {
    return Toolkit::CreateAs<com_rateUs>("MM303_rateUs", "com_rateUs");
}

void com_rateUs::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Arguments count table entries, so 0 to 3 reach children 3, 4, 5 and 7; reordering the table
    // shifts them.
    list_star = bind.ChildAt<Toolkit::List>(0);
    btn_ok = bind.ChildAt<Toolkit::Button>(1);
    title = bind.ChildAt<Toolkit::TextField>(2);
    btn_close = bind.ChildAt<Toolkit::Button>(3);
}

}  // namespace UI::MM303_rateUs
