/*
 * Builds the store-rating window and binds its rate and close buttons.
 */
#include "shell/ui/MM303_rateUs/com_fullRate.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Button.h"
#include "toolkit/MemberBinder.h"

namespace UI::MM303_rateUs {

std::unique_ptr<com_fullRate> com_fullRate::CreateInstance() {
    return Toolkit::CreateAs<com_fullRate>("MM303_rateUs", "com_fullRate");
}

void com_fullRate::OnConstructed() {
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // The field has the package's own btn_rateus type, so its desc text is reachable; the names
    // differ only in case.
    btn_rateUs = bind.ChildAt<UI::MM303_rateUs::btn_rateus>(0);
    btn_close = bind.ChildAt<Toolkit::Button>(1);
}

}  // namespace UI::MM303_rateUs
