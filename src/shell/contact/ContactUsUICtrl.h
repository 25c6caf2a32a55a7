#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class ContactUsUI;

// Opens the contact window on request, and by itself at the first start of a new day for players
// who have brought many friends.
class ContactUsUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The invitation summary count from which a new day opens the window.
    static constexpr int32_t NewDaySummaryCount = 500;

    // The open window, or null.
    ContactUsUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnNewDayStart(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
