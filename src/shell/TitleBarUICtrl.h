#pragma once

#include <memory>

#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class TitleBarUI;

// Opens the title bar at game start and keeps it in step with the balances, the modes the
// screens set and the e-wallet screens' layer moves.
class TitleBarUICtrl : public QuorelCore::BaseUICtrl {
  public:
    // Whether a coin-balance change rewrites the coin counter; off during a coin count-up.
    bool autoUpdateCredit = true;

    // The open bar, or null.
    TitleBarUI* ui() const;

    // Opens again through the screen manager even when the bar is open.
    void OpenUI(const QuorelCore::Payload& arg) override;
    // The cash screen that the cash counter and the lobby's cash shop open: the timed cash mode,
    // the video phase or the e-wallet list, the first that applies; none without the gift switch.
    void ShowGpCardWindow();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;

  private:
    // The open bar, or null while it is closed or closing.
    TitleBarUI* OpenBar() const;
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void OnSetStatus(const QuorelCore::Payload& arg);
    void OnAutoUpdateCredit(const QuorelCore::Payload& arg);
    void OnUpdateGpCard(const QuorelCore::Payload& arg);
    void OnUpdatePhone(const QuorelCore::Payload& arg);
    void OnIphoneState(const QuorelCore::Payload& arg);
    void OnBackBtn(const QuorelCore::Payload& arg);
    void OnRedeemToOpen(const QuorelCore::Payload& arg);
    void OnPlayTitleAnim(const QuorelCore::Payload& arg);
    void OnSetLayer(const QuorelCore::Payload& arg);
    void OnUpdateCredit(const QuorelCore::Payload& arg);
};

}  // namespace ProjectApp
