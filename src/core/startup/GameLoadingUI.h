#pragma once

#include "presentation/BaseUI.h"

namespace QuorelCore {

// A screen type filed under its class name; its settings, package component and hooks come with
// the loading screens.
class GameLoadingUI : public BaseUI {
  public:
    using BaseUI::BaseUI;
};

}  // namespace QuorelCore
