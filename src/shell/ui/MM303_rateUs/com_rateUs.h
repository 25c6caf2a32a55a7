#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
class List;
class TextField;
}  // namespace Toolkit

namespace UI::MM303_rateUs {

// The rate-us window: the stars, the confirm and close buttons and the title.
class com_rateUs : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1e";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(3, "list_star", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(4, "btn_ok", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(5, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(7, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::List* list_star = nullptr;
    Toolkit::Button* btn_ok = nullptr;
    Toolkit::TextField* title = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_rateUs> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM303_rateUs
