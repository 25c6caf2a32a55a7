#pragma once

#include <cstdint>
#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class InterstitialUI;

// The countdown screen shown before an interstitial; opened with an InterstitialData whose action
// shows the advert when the countdown ends.
class InterstitialUICtrl : public QuorelCore::BaseUICtrl {
  public:
    uint32_t GetOpenUIMsg() const override;
    uint32_t GetCloseUIMsg() const override;

    // The open screen, or null.
    InterstitialUI* ui() const;

    // The end of a countdown closes its own screen only; a screen opened after it was closed
    // early keeps its countdown.
    void CloseAfterCountdown(const InterstitialUI& screen);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override {}
    void RemoveServerListener() override {}

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
