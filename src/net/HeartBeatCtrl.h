#pragma once

#include <cstdint>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "core/timer/TimerTask.h"
#include "net/protocol/C2S_heartbeat.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class LoginModel;

// Keeps the server connection busy and the client's copy of the server clock: a beat at each
// opening (after the login request), then one every 6 s of unscaled time while the previous
// beat was answered; every reply and every login sets the clock. An unanswered beat only
// suspends beating: the socket's own silence time-out ends a dead link. Main thread only.
class HeartBeatCtrl : public QuorelCore::BaseCtrl {
  public:
    // The round trip of a loop beat, reported when above 0 and at most this many milliseconds.
    static constexpr double RoundTripCeiling = 60000.0;

    // The live controller; null outside its Init–Dispose span.
    static HeartBeatCtrl* Instance() { return instance; }

    LoginModel* userModel = nullptr;
    // The previous beat has been answered, so the next tick may send.
    bool hasServerHeartBeat = true;
    // One request, reused for every beat: {"type":"C2S_heartbeat","data":null}.
    Protocol::C2S_heartbeat heartBeatMsg;
    // The loop of the current connection, or none.
    QuorelCore::TimerTaskPtr heartBeatTimer;

    // Sets the server clock to `serverTime` (seconds) and announces it.
    static void UpdateServerCurrTime(int64_t serverTime);

    void OnNetConnectSucceed(const QuorelCore::Payload& payload);
    void OnNetDisconnect(const QuorelCore::Payload& payload);
    void OnLoginSucceed(const QuorelCore::Payload& payload);
    void OnS2C_heartbeat(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

  private:
    void OnTick();
    void ClockFromLogin();
    void DisposeLoop();

    static inline HeartBeatCtrl* instance = nullptr;
};

}  // namespace ProjectApp
