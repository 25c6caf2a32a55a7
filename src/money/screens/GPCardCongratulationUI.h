#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Button;
class Image;
class Loader;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class GPCardCongratulationUICtrl;

// The Google Play card congratulation: the value offered, the claim and no-thanks buttons, and
// the card flight to the corner once the value was added. Its realize form fetches the children.
class GPCardCongratulationUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "GPCardCongratulationUI";
    static constexpr int CardCount = 5;
    static constexpr float FlyDuration = 0.5f;
    static constexpr float FlyAlpha = 0.5f;
    static constexpr float FlyStagger = 0.05f;

    explicit GPCardCongratulationUI(QuorelCore::BaseUICtrl& uiCtrl);

    GPCardCongratulationUICtrl* ctrl = nullptr;
    Toolkit::TextField* text_value = nullptr;
    Toolkit::Button* btn_googleClaim = nullptr;
    Toolkit::Button* btn_noThanks = nullptr;
    Toolkit::Loader* gld_gpCardEndPos = nullptr;
    std::vector<Toolkit::Image*> img_gpCards;
    bool needFlyEffect = false;

    // Hides the buttons and flies the cards to the end position; `finished` runs once the last
    // card arrives, or at once without the flight.
    void PlayCardFly(std::function<void()> finished);
    bool IsFlying() const { return m_flying; }

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnClose() override;
    void OnDestroy() override;

  private:
    void KillFlight();

    bool m_flying = false;
};

}  // namespace ProjectApp
