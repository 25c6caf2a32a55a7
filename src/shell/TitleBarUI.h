#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::MM101_basicInfo {
class com_basicInfo;
class com_propertyInfo;
}  // namespace UI::MM101_basicInfo

namespace ProjectApp {

class TitleBarModel;
class TitleBarUICtrl;

// The strip at the top, open from game start to quit: the coin, cash and phone counters and,
// by mode, a back or a pause button. It publishes its counters for the reward flights and
// decides which cash screen opens.
class TitleBarUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "TitleBarUI";

    explicit TitleBarUI(QuorelCore::BaseUICtrl& uiCtrl);

    TitleBarUICtrl* ctrl = nullptr;
    TitleBarModel* model = nullptr;
    UI::MM101_basicInfo::com_basicInfo* ui = nullptr;
    // The bar was reached from play, so its back button returns to play.
    bool isGameScene = false;

    // The bar's content (null before binding).
    UI::MM101_basicInfo::com_propertyInfo* Info() const;
    void SetStatus(int mode);
    void SetIpone(int page);
    void UpdateCredit();
    void UpdatePhone();
    void UpdateGpCard();
    void LiftGpCard();
    void ResetGpCard();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void BindButton(Toolkit::Object* button);
    void OnBtnClick(const Toolkit::Object* button);
    void OnBack();
    void WriteRewardAnchors();
};

}  // namespace ProjectApp
