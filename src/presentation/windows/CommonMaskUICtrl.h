#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class CommonMaskUI;

// Opens the input mask on its open id (ignored while a mask is open) and closes it on its close id.
class CommonMaskUICtrl : public QuorelCore::BaseUICtrl {
  public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;

    // The open window, or null.
    CommonMaskUI* ui() const;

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
