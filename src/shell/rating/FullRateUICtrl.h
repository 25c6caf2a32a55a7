#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class FullRateUI;

// The store-rating window: its button opens the game's store page and records that the player
// has rated.
class FullRateUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open window, or null.
    FullRateUI* ui() const;

    void OnFullRate();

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
