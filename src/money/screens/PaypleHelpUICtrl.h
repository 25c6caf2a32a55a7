#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class PaypleHelpUI;

// The e-wallet help screen, opened by nothing in the game.
class PaypleHelpUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null.
    PaypleHelpUI* ui() const;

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
};

}  // namespace ProjectApp
