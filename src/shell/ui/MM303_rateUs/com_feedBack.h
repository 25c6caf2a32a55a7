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

// The feedback window: the stars, the advice list, the send and close buttons.
class com_feedBack : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1n";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "title", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(4, "list_star", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(5, "btn_feedback", Toolkit::ChildKind::Button),
        Toolkit::BoundMember::Child(7, "list_advice", Toolkit::ChildKind::List),
        Toolkit::BoundMember::Child(10, "btn_close", Toolkit::ChildKind::Button),
    };

    Toolkit::TextField* title = nullptr;
    Toolkit::List* list_star = nullptr;
    Toolkit::Button* btn_feedback = nullptr;
    Toolkit::List* list_advice = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_feedBack> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM303_rateUs
