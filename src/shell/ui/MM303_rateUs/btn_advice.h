#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Button.h"

namespace Toolkit {
class TextField;
}  // namespace Toolkit

namespace UI::MM303_rateUs {

// One advice entry of the feedback window.
class btn_advice : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://0r615ux6izw2r";

    static constexpr std::int32_t Button_up = 0;
    static constexpr std::int32_t Button_down = 1;
    std::int32_t m_Button_up = Button_up;
    std::int32_t m_Button_down = Button_down;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(2, "text_desc", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* text_desc = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_advice> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM303_rateUs
