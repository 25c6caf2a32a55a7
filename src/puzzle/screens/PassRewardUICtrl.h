#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class PassRewardUI;

// Opens, updates, blinks and closes the end-bonus window on the world's requests.
class PassRewardUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open window, or null while it is closed or closing.
    PassRewardUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnAni(const QuorelCore::Payload& arg);
    void OnUpdate(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
