#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Controller;
}  // namespace Toolkit

namespace UI::MM509_exitToRetain {
class com_have_risk;
class com_retain;
class com_without_risk;
class pb_dollar;
}  // namespace UI::MM509_exitToRetain

namespace ProjectApp {

class ExitToRetainModel;

// The popup the back key brings up on the lobby: with the gift switch on it shows the player's
// coins as dollars and a bar towards the cash-out goal, else a plain hint; both variants quit
// or close.
class ExitToRetainUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "ExitToRetainUI";
    static constexpr std::string_view HintKey =
        "You haven' t redeemed Rp{0}.\nPlay more and earn more coins!";
    static constexpr float BarSeconds = 1.0f;
    static constexpr int HaveRiskPage = 0;
    static constexpr int WithoutRiskPage = 1;

    explicit ExitToRetainUI(QuorelCore::BaseUICtrl& uiCtrl);

    ExitToRetainModel* model = nullptr;
    UI::MM509_exitToRetain::com_retain* ui = nullptr;
    UI::MM509_exitToRetain::com_have_risk* com_have_risk = nullptr;
    UI::MM509_exitToRetain::com_without_risk* com_without_risk = nullptr;
    Toolkit::Controller* cont_risk = nullptr;
    UI::MM509_exitToRetain::pb_dollar* pb_dollar = nullptr;

    void ShowRiskUI(bool hasRisk);
    // The bar moves to `percent` (0 to 100) over a second.
    void SetRiskPercent(int percent);
    // The dollars on the bar, and their rupiah text in the hint.
    void SetRiskTotalDollar(double dollars);
    void CloseUI();
    void ExitGame();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
};

}  // namespace ProjectApp
