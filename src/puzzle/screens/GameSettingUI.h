#pragma once

#include <string_view>

#include "presentation/BaseUI.h"

namespace Toolkit {
class Object;
}  // namespace Toolkit

namespace UI::G006_gameSetting {
class com_gameSetting;
}  // namespace UI::G006_gameSetting

namespace ProjectApp {

class GameSettingUICtrl;

// The pause window of a level: continue, restart after a video, help, all sound on or off, or
// back to the lobby.
class GameSettingUI : public QuorelCore::BaseUI {
  public:
    static constexpr std::string_view Name = "GameSettingUI";

    explicit GameSettingUI(QuorelCore::BaseUICtrl& uiCtrl);

    GameSettingUICtrl* ctrl = nullptr;
    UI::G006_gameSetting::com_gameSetting* ui = nullptr;

    void OnBtnClick(const Toolkit::Object* button);
    // Page 1 of the switch while any sound is on, page 0 while all is off.
    void UpdateSoundBtn();

    // Music or effects on (effects count only while the toolkit's sound volume is above 0).
    static bool IsSoundOn();
    // Music and effects together; effects also set the toolkit's sound volume to 1 or 0.
    static void SetSound(bool on);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
};

}  // namespace ProjectApp
