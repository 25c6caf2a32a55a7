#pragma once

#include <memory>
#include <vector>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class TicketBannerUI;

// Opens a new "tickets received" banner for every request (a boxed int of tickets), so banners
// stack, and closes the banner a close request names.
class TicketBannerUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The banners open now.
    std::vector<std::shared_ptr<QuorelCore::BaseUI>> uis;

    void OpenUI(const QuorelCore::Payload& arg) override;
    // The payload is the banner (a TicketBannerUI pointer); anything else closes nothing.
    void CloseUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
