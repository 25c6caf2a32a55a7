#pragma once

#include <cstdint>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "core/timer/TimerTask.h"

namespace ProjectApp {

// Brings the game back onto its server by itself: a drop, a socket error, the network coming
// back, the app resuming and, from game start, a check every 10 s each lead to a connect-and-
// login attempt through the login controller. An attempt runs after a delay that starts at 1 s
// and doubles up to 60 s only while connects are refused (one is already in flight); once a
// connect has started nothing retries until a reset. Main thread only.
class ReconnectCtrl : public QuorelCore::BaseCtrl {
  public:
    static constexpr float MaxDelayTime = 60;

    // Set between OnInit and OnDispose.
    static ReconnectCtrl* Instance() { return s_instance; }

    bool isAutoReConnecting = false;
    int32_t autoReConnectTimes = 0;
    float autoReConnectDelayTime = 1;
    float checkConnectTime = 10;
    QuorelCore::TimerTaskPtr checkConnectTimer;

    // The attempt: schedules the delayed connect unless a guard stops it.
    void AutoReConnectLogin();
    // Back to idle with the first delay; the login calls it whenever a socket has opened.
    void ResumeAutoReConnectState();

  protected:
    void OnInit() override { s_instance = this; }
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnNetworkStatusChangedTrue(const QuorelCore::Payload& arg);
    void OnAppPauseFalse(const QuorelCore::Payload& arg);
    void OnAutoReConnectLogin(const QuorelCore::Payload& arg);
    void OnConnectWebSocketException(const QuorelCore::Payload& arg);
    void OnGameStart(const QuorelCore::Payload& arg);
    void OnCheckConnect();
    // The step the attempt schedules.
    void DelayAutoReConnectLogin();

    static inline ReconnectCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
