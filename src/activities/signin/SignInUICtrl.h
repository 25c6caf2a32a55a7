#pragma once

#include <memory>
#include <string_view>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class SignInModel;
class SignInUI;

// Opens the sign-in window when today's day may still be claimed, closes it (handing over to the
// timed cash screen when its period is running), and on a server new day frees the next claim
// and, when the calendar may start again, restarts it.
class SignInUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr std::string_view OpeningTestLog =
        "SignInUICtrl : PreferencesMgr.Instance.IsFinishSignCurDay = {0} , "
        "PreferencesMgr.Instance.CurSignDay = {1}";

    SignInModel* model = nullptr;

    // The open window, or null.
    SignInUI* ui() const;

    // Today is not claimed yet, a day is left to claim and the gift switch is on; logged.
    bool IsCanGetSignReward() const;
    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void OnNewDaysByServer(const QuorelCore::Payload& arg = {});

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OpenTimedCashAfterClose();
};

}  // namespace ProjectApp
