#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class PayPalTrialFriendsUI;

// The PayPal trial's friends screen, opened from the trial screen's friends button once at a
// time. It exists only with the build switch on (DormantSwitches::PayPalTrialUI).
class PayPalTrialFriendsUICtrl : public QuorelCore::BaseUICtrl {
  public:
    void Init() override;
    void Dispose() override;

    // The open screen, or null.
    PayPalTrialFriendsUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }

    bool m_initialised = false;
};

}  // namespace ProjectApp
