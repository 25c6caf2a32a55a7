#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class RateUsUI;

// Asks the player for a rating: every opening starts with all five stars lit; one to three
// stars go on to the feedback window, four or five to the store-rating window.
class RateUsUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The chosen star, 0 to 4.
    int32_t mStarCount = 4;

    // The open window, or null.
    RateUsUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    // The star index as a boxed int; a negative one is ignored.
    void SetRateUs(const QuorelCore::Payload& arg);
    void ConfirmRate();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
