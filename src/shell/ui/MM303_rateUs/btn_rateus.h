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

// The store-rating window's rate button and its text.
class btn_rateus : public Toolkit::Button {
  public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1m";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(1, "desc", Toolkit::ChildKind::Text),
    };

    Toolkit::TextField* desc = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_rateus> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM303_rateUs
