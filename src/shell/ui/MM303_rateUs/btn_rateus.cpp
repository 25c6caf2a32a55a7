/*
 * Builds the rate button of the store-rating window and binds its text.
 */
#include "shell/ui/MM303_rateUs/btn_rateus.h"

#include "toolkit/BoundClass.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM303_rateUs {

std::unique_ptr<btn_rateus> btn_rateus::CreateInstance() {
    return Toolkit::CreateAs<btn_rateus>("MM303_rateUs", "btn_rateus");
}

void btn_rateus::OnConstructed() {
    Toolkit::Button::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    // Position 0 in kBoundMembers stands for child 1 of the button.
    desc = bind.ChildAt<Toolkit::TextField>(0);
}

}  // namespace UI::MM303_rateUs
