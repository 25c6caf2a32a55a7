#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_friends_info_data;
struct S2C_info_data;
}  // namespace Protocol

class PayPalTrialModel;
class PayPalTrialProxy;
class PayPalTrialUI;

// The PayPal trial screen: it asks for the trial info at game start, keeps the model up to date
// from every info and friends reply, and opens the screen, with the gift switch on, once at a
// time. It exists only with the build switch on (DormantSwitches::PayPalTrialUI).
class PayPalTrialUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr std::string_view TypeName = "ProjectApp.PayPalTrialUICtrl";

    PayPalTrialModel* model = nullptr;
    std::unique_ptr<PayPalTrialProxy> proxy;
    // The invited friends' uids of the last user info that carried the invitations.
    std::vector<std::string> friends;

    PayPalTrialUICtrl();
    ~PayPalTrialUICtrl() override;

    void Init() override;
    void Dispose() override;

    // The open screen, or null.
    PayPalTrialUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;

    void OnPayPalTrialInfoUpdate(const Protocol::S2C_info_data& info);
    void OnInviteInfoUpdate(const Protocol::S2C_info_data& info);
    void OnFriendInfoRespond(const Protocol::S2C_friends_info_data& reply);
    void OnReduceTimeRespond(int32_t status);
    // The end of a rewarded advert watched for the trial.
    void OnWatchVideoFinish(bool success);

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnGameStart(const QuorelCore::Payload& arg);
    void RefreshOpenUI();

    bool m_initialised = false;
};

}  // namespace ProjectApp
