#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class PaypleRedeemUI;

// The e-wallet order list: opened by the title bar's cash counter and the lobby's e-wallet shop
// button, redrawn whenever an order changes.
class PaypleRedeemUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null.
    PaypleRedeemUI* ui() const;

    // Makes the screen when none is held, then opens it, also when it is open already.
    void OpenUI(const QuorelCore::Payload& arg) override;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnUpdatePPK(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
