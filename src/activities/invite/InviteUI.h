#pragma once

#include "presentation/BaseUI.h"

namespace ProjectApp {

// A screen type filed under its class name; its settings, package component and hooks come with
// the reward activities.
class InviteUI : public QuorelCore::BaseUI {
  public:
    using BaseUI::BaseUI;
};

}  // namespace ProjectApp
