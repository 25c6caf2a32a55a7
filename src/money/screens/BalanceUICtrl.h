#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class BalanceModel;
class BalanceUI;

// The coin history reached from the profile: it asks for the coin records at opening and shows
// those of every later user info; back returns to the profile.
class BalanceUICtrl : public QuorelCore::BaseUICtrl {
  public:
    BalanceModel* model = nullptr;

    // The open screen, or null.
    BalanceUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void OnS2CInfo(const QuorelCore::BaseS2CJsonProto& message);
    void OnBackToMain(const QuorelCore::Payload& arg = {});

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override;
    void OnDispose() override {}
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
};

}  // namespace ProjectApp
