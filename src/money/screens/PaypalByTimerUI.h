#pragma once

#include <string>
#include <string_view>

#include "presentation/BaseUI.h"

namespace ProjectApp {

// A screen type filed under its class name; its settings, package component and hooks come with
// the money module. It keeps the latest countdown of the timed cash mode for its time text.
class PaypalByTimerUI : public QuorelCore::BaseUI {
  public:
    using BaseUI::BaseUI;

    void UpdateTimer(std::string_view text) { timerText = text; }

    std::string timerText;
};

}  // namespace ProjectApp
