#pragma once

#include <cstdint>
#include <functional>

#include "presentation/screens/GCtrl.h"
#include "shell/ui/MM303_rateUs/btn_star.h"

namespace ProjectApp {

// One star of the rate-us window: its position in the list and its lit or unlit page. A tap on
// the star hands its position to `onClick`.
class StarGCtrl : public QuorelCore::GCtrl<UI::MM303_rateUs::btn_star> {
  public:
    explicit StarGCtrl(Toolkit::Object* component) : GCtrl(component) {}

    int32_t Index = 0;
    std::function<void(int32_t index)> onClick;

    // Page 0 unlit, 1 lit; nothing when the cell is not a star.
    void SetStatus(int32_t page);

  protected:
    void OnBind() override;
};

}  // namespace ProjectApp
