#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace UI::MM503_profile {
class btn_onOff;
class com_setting;
}  // namespace UI::MM503_profile

namespace ProjectApp {

class SettingModel;
class SettingUICtrl;

// The settings window: music, sound effects and vibration switched on and off.
class SettingUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "SettingUI";

    explicit SettingUI(QuorelCore::BaseUICtrl& uiCtrl);

    SettingUICtrl* ctrl = nullptr;
    SettingModel* model = nullptr;
    UI::MM503_profile::com_setting* ui = nullptr;

    // Each switch shows page 1 while off and page 0 while on.
    void UpdateBtnStatus();

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnInit() override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;

  private:
    void OnSwitchClick(const UI::MM503_profile::btn_onOff* button);
};

}  // namespace ProjectApp
