#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "shell/ui/MM303_rateUs/btn_rateus.h"
#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Button;
}  // namespace Toolkit

namespace UI::MM303_rateUs {

// The store-rating window: the rate button and the close button.
class com_fullRate : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1k";

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Child(3, "btn_rateUs", Toolkit::ChildKind::Button,
                                    UI::MM303_rateUs::btn_rateus::URL),
        Toolkit::BoundMember::Child(6, "btn_close", Toolkit::ChildKind::Button),
    };

    UI::MM303_rateUs::btn_rateus* btn_rateUs = nullptr;
    Toolkit::Button* btn_close = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<com_fullRate> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM303_rateUs
