#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class FeedBackUI;

// The feedback window: its button opens the mail composer and records that the player has rated.
class FeedBackUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // The open window, or null.
    FeedBackUI* ui() const;

    void OnFeedBack();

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
