#pragma once

#include <memory>

#include "core/bus/Payload.h"
#include "presentation/BaseUICtrl.h"

namespace ProjectApp {

class ReconnectUI;

// The reconnect screen's controller: it opens the screen when the channel reports a drop, a
// failed or refused connect, a lost network or a relogin wait, or 10 s after a connect began
// without an opening, and closes it when a login succeeds. Nothing opens while the update prompt
// shows, while the disconnection notice is switched off, while openStatus is off or while the
// weak-network mode plays on without the server.
class ReconnectUICtrl : public QuorelCore::BaseUICtrl {
  public:
    static constexpr float DelayOpenTime = 10;

    // Whether the screen may be shown at all.
    bool openStatus = true;

    // The open screen, or null.
    ReconnectUI* ui() const;

    void Init() override;
    void Dispose() override;
    void OpenUI(const QuorelCore::Payload& arg) override;
    void CloseUI(const QuorelCore::Payload& arg) override;
    // The retry button: a login again, with the wait spinner; nothing in the states only time
    // or a restart can end.
    void OnRetry();

  protected:
    std::shared_ptr<QuorelCore::BaseUI> MakeUI() override;
    void AddListener() override;
    void OnInit() override {}
    void OnDispose() override;

  private:
    bool CanOpen() const;
    void OnOpenUI(const QuorelCore::Payload& arg) { OpenUI(arg); }
    void OnCloseUI(const QuorelCore::Payload& arg) { CloseUI(arg); }
    void SetReconnectFuncOpen(const QuorelCore::Payload& arg);
    void SetReconnectFuncClose(const QuorelCore::Payload& arg);
    void ShowWaitTextUI(const QuorelCore::Payload& arg);
    void CloseWaitTextUI(const QuorelCore::Payload& arg);
    void EnableReconnect(const QuorelCore::Payload& arg);
    void DelayOpen(const QuorelCore::Payload& arg);
    void ConnectSuccess(const QuorelCore::Payload& arg);
    void ReconnectStatusChange(const QuorelCore::Payload& arg);
    void OpenReconnectFunc() { SetReconnectFuncOpen({}); }
};

}  // namespace ProjectApp
