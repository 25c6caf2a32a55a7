#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class GPCardExchangeUI;

// The Google Play card total, opened and closed on its ids; only with the feature's build
// switch on does it set itself up.
class GPCardExchangeUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open screen, or null.
    GPCardExchangeUI* ui() const;

    void Init() override;
    void Dispose() override;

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
