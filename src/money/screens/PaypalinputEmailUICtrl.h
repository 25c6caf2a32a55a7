#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class PaypalinputEmailUI;

// The phone screen, opened on its id once at a time (a boxed true: the end-of-period form);
// every close asks the timed-cash screen to refresh its bound-number texts.
class PaypalinputEmailUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null.
    PaypalinputEmailUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void OnTips(const QuorelCore::Payload& arg = {});

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnGameStart(const QuorelCore::Payload& /*arg*/) {}
};

}  // namespace ProjectApp
