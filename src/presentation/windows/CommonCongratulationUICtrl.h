#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class CommonCongratulationUI;

// Opens the reward window on its open id with a CommonCongratulateData (ignored while one is
// open), and publishes where the window's chest is, the start of reward flights out of it.
class CommonCongratulationUICtrl : public QuorelCore::BaseUICtrl {
  public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;
    void OpenUI(const QuorelCore::Payload& arg) override;

    // The open window, or null.
    CommonCongratulationUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
