#pragma once

#include <memory>

#include "core/timer/TimerTask.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class PaypalByTimerUI;

// The timed-cash screen: opened on its id once at a time, with the cash effect and a second
// balance refresh half a second later; refreshed when the bound number changes.
class PaypalByTimerUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr float RefreshDelaySeconds = 0.5f;

    // The open screen, or null.
    PaypalByTimerUI* ui() const;

    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    void OnUpdateState(const QuorelCore::Payload& arg = {});

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void OnInit() override {}
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void StopRefresh();

    QuorelCore::TimerTaskPtr m_refresh;
};

}  // namespace ProjectApp
