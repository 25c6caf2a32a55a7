#pragma once

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {

// Opens the watermark at game start and on its open id; closes it on its close id.
class WaterMaskUICtrl : public BaseUICtrl {
  public:
    void Init() override;
    void Dispose() override;

  protected:
    std::shared_ptr<BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override {}

  private:
    void OnOpenUI(const Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const Payload& arg) { CloseUI(arg); }
};

}  // namespace QuorelCore
