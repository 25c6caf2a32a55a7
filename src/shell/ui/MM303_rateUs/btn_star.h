#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/BoundMember.h"
#include "toolkit/Component.h"

namespace Toolkit {
class Controller;
class Image;
class TextField;
}  // namespace Toolkit

namespace UI::MM303_rateUs {

// One star of the rating lists: lit or unlit, its text and its icon.
class btn_star : public Toolkit::Component {
  public:
    static constexpr std::string_view URL = "ui://0r615ux6pxf1g";

    static constexpr std::int32_t Starstatus_up = 0;
    static constexpr std::int32_t Starstatus_down = 1;
    static constexpr std::int32_t StarStatus_up = 0;
    static constexpr std::int32_t StarStatus_down = 1;
    std::int32_t m_Starstatus_up = Starstatus_up;
    std::int32_t m_Starstatus_down = Starstatus_down;
    std::int32_t m_StarStatus_up = StarStatus_up;
    std::int32_t m_StarStatus_down = StarStatus_down;

    // What the construction hook binds, entry by entry in field order.
    static constexpr Toolkit::BoundMember kBoundMembers[] = {
        Toolkit::BoundMember::Controller(0, "cont_starStatus"),
        Toolkit::BoundMember::Child(0, "text_desc", Toolkit::ChildKind::Text),
        Toolkit::BoundMember::Child(1, "icon_star", Toolkit::ChildKind::Image),
    };

    Toolkit::Controller* cont_starStatus = nullptr;
    Toolkit::TextField* text_desc = nullptr;
    Toolkit::Image* icon_star = nullptr;

    // The package's component built as this class; a CastError when the binder has not run.
    static std::unique_ptr<btn_star> CreateInstance();

    void OnConstructed() override;
};

}  // namespace UI::MM303_rateUs
