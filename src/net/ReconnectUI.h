#pragma once

#include <cstdint>

#include "net/WSNetState.h"
#include "presentation/BaseUI.h"

namespace Toolkit {
class Component;
class Object;
class TextField;
}  // namespace Toolkit

namespace ProjectApp {

class ReconnectUICtrl;

// The reconnect screen ("com_retry" of "CS603_gameWindows"), modal on the system layer and
// blocking world taps: the channel state as "Status :" + its name, a relogin-wait countdown and
// the retry button. A state that lasts 5 s on the open screen is reported once to statistics.
class ReconnectUI : public QuorelCore::BaseUI {
  public:
    static constexpr float StatusReportDelay = 5;

    explicit ReconnectUI(QuorelCore::BaseUICtrl& uiCtrl);

    ReconnectUICtrl* ctrl = nullptr;
    QuorelCore::WSNetState wSNetState = QuorelCore::WSNetState::None;
    Toolkit::Component* ui = nullptr;
    Toolkit::Object* btn_retry = nullptr;
    Toolkit::TextField* text_status = nullptr;
    Toolkit::TextField* text_time = nullptr;
    // Seconds left in the relogin-wait countdown.
    float time = 0;

    void SetReconnectStatus(QuorelCore::WSNetState state);
    void ShowWait(int32_t seconds);
    void CloseWait();
    // The statistics report of the state that has lasted.
    void DelayCallback();

    // The state's name as the screen shows it.
    static const char* StateName(QuorelCore::WSNetState state);

  protected:
    void SetUIInfo(QuorelCore::UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const QuorelCore::Payload& arg) override;
    void OnOpen(const QuorelCore::Payload& arg) override;
    void OnUpdate() override;
    void OnClose() override;

  private:
    void UpdateCountdown();
};

}  // namespace ProjectApp
