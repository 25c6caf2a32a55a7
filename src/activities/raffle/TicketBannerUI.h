#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::C504_raffle {
class com_getTicketBannerAnim;
}  // namespace UI::C504_raffle

namespace ProjectApp {

class TicketBannerUICtrl;

// The short "tickets received" banner: it shows the number, plays its appearance and then asks
// its controller to close it. Several may be open at once.
class TicketBannerUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "TicketBannerUI";

    explicit TicketBannerUI(QuorelCore::BaseUICtrl& uiCtrl);

    TicketBannerUICtrl* ctrl = nullptr;
    UI::C504_raffle::com_getTicketBannerAnim* ui = nullptr;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpen(const QuorelCore::Payload& arg) override;
};

}  // namespace ProjectApp
