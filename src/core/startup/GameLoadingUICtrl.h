#pragma once

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {

// Opens the wait screen on its requests (at most one at a time) and closes it on its hide ones.
class GameLoadingUICtrl : public BaseUICtrl {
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
