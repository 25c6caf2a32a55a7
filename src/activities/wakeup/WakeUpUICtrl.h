#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
class BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class WakeUpUI;

// Opens the wake-up screen, asks the server for the friends' commission list at each opening and
// keeps the screen fresh while it is open; wakes friends up and collects their commission after
// a rewarded video. Its listeners exist only with the build switch CommonConfig::WakeUpUI on.
class WakeUpUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr const char* CollectStatistic = "wakeUp_ui_wakeup_btn_click_success";

    // The open screen, or null.
    WakeUpUI* ui() const;
    bool IsOpen() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    // Asks for the friends' commission list.
    void RequsetC2S_Info();
    // After a video: on success, wakes the friends up and collects their commission.
    void PlayVedio(bool success);
    void OnInvitedWakeUp();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnInfoUpdated(const QuorelCore::Payload& arg);
    void OnRankCommissionChange(const QuorelCore::Payload& arg);
    void OnS2C_invite_wakeup(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_invite_wakeup_collect(const QuorelCore::BaseS2CJsonProto& message);
};

}  // namespace ProjectApp
