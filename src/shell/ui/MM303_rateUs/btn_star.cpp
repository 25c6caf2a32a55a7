/*
 * Builds a star for the rating lists and binds the controller for its lit state, its text and its
 * icon.
 */
#include "shell/ui/MM303_rateUs/btn_star.h"

#include "toolkit/BoundClass.h"
#include "toolkit/Controller.h"
#include "toolkit/Image.h"
#include "toolkit/MemberBinder.h"
#include "toolkit/TextField.h"

namespace UI::MM303_rateUs {

std::unique_ptr<btn_star> btn_star::CreateInstance() {
    return Toolkit::CreateAs<btn_star>("MM303_rateUs", "btn_star");
}

void btn_star::OnConstructed() {
    // Despite its name the class derives from Component, so this is the base hook to call.
    Toolkit::Component::OnConstructed();
    const Toolkit::MemberBinder bind(*this, URL, kBoundMembers);
    cont_starStatus = bind.ControllerAt(0);
    text_desc = bind.ChildAt<Toolkit::TextField>(1);
    icon_star = bind.ChildAt<Toolkit::Image>(2);
}

}  // namespace UI::MM303_rateUs
