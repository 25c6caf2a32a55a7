#pragma once

#include <memory>

#include "presentation/BaseUI.h"

namespace UI::D115_interstitialAnim {
class com_InterstitialAnim;
}  // namespace UI::D115_interstitialAnim

namespace ProjectApp {

class InterstitialUICtrl;
struct InterstitialData;

// The countdown before an interstitial: 3 to 0 in 2 seconds, then the payload's action runs once
// and the screen closes. Without a payload the player is told the advert did not load. Closing
// the screen early does not stop the countdown.
class InterstitialUI : public QuorelCore::BaseUI {
  public:
    static constexpr float CountdownFrom = 3;
    static constexpr float CountdownSeconds = 2;

    explicit InterstitialUI(QuorelCore::BaseUICtrl& uiCtrl);

    InterstitialUICtrl* ctrl = nullptr;
    UI::D115_interstitialAnim::com_InterstitialAnim* ui = nullptr;
    // The current count.
    float timeText = CountdownFrom;

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override {}
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnClose() override {}
    void OnHide() override {}
    void OnDisplay(const QuorelCore::Payload& /*arg*/) override {}
    void AddListener() override {}
    void RemoveListener() override {}

  private:
    void ShowCount();
    void OnCountdownEnd();

    std::shared_ptr<InterstitialData> data;
};

}  // namespace ProjectApp
