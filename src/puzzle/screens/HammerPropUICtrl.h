#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class HammerPropUI;

// Shows the hammer while it is in use: follows its target, closes when it is confirmed or
// cancelled.
class HammerPropUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null while it is closed or closing.
    HammerPropUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnChoosePropTarget(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
