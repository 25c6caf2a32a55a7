#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class GameOverUI;

// Opens the game-over window when a level ends below its target, asking for the gated
// interstitial first without waiting for it.
class GameOverUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open window, or null while it is closed or closing.
    GameOverUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;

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
