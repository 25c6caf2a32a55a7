#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class CommonWindowUI;

// Opens the message window on its open id with a CommonWindowData; one window at a time, so a
// request while one is open is ignored.
class CommonWindowUICtrl : public QuorelCore::BaseUICtrl {
  public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;

    // The open window, or null.
    CommonWindowUI* ui() const;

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
