#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

// Opens and closes the wake-up rules popup; its listeners exist only with the build switch
// CommonConfig::WakeUpUI on.
class WakeUpRuleUICtrl : public QuorelCore::BaseUICtrl {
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
