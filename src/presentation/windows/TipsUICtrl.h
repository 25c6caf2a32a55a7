#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class TipsUI;

// Opens a tip with the text of its open id (dropped while a tip is rising); the tip closes itself
// when its rise ends. C_IndexTipsUI selects the icon page of the open tip.
class TipsUICtrl : public QuorelCore::BaseUICtrl {
  public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;

    // The open window, or null.
    TipsUI* ui() const;

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnIndexTipsUI(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
