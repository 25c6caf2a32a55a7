/*
 * Builds an advice entry through the factory and binds its text once constructed.
 */
#include "shell/ui/MM303_rateUs/btn_advice.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM303_rateUs {

std::unique_ptr<btn_advice> btn_advice::CreateInstance() {
    return Toolkit::CreateAs<btn_advice>("MM303_rateUs", "btn_advice");
}

void btn_advice::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Entry 0 is the table's only one, and it points at child 2.
    text_desc = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM303_rateUs
