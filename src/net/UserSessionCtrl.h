#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "core/timer/TimerTask.h"
#include "net/protocol/C2S_user_event.h"
#include "net/protocol/C2S_user_status.h"
#include "util/text/OrderedMap.h"

namespace ProjectApp {

class LoginModel;

// The one entry of user-level analytics: status values (a name with its latest text) and event
// counts. In SDK mode (this system's) each value goes at once to the attribution SDK; in server
// mode values gather in memory and go to the game server in batches every 2 s after game start,
// and batches that cannot go are kept in the device store until the next game start. Main
// thread only.
class UserSessionCtrl : public QuorelCore::BaseCtrl {
  public:
    static inline bool IsUseSdk = true;

    // The live controller; null outside its Init–Dispose span.
    static UserSessionCtrl* Instance() { return instance; }

    float statusTime = 2;
    float eventsTime = 2;
    // Name -> latest value, and name -> count since the last accepted send, in the order the
    // names were first recorded.
    QuorelCore::OrderedMap<std::string> statusDict;
    QuorelCore::OrderedMap<int32_t> eventsDict;
    QuorelCore::TimerTaskPtr statusTimer;
    QuorelCore::TimerTaskPtr eventsTimer;
    // Reused requests; their lists keep their storage between batches.
    Protocol::C2S_user_status c2s_user_Status;
    Protocol::C2S_user_event c2S_user_Event;
    LoginModel* loginModel = nullptr;

    void StatisticState(std::string_view key, std::string_view value);
    void StatisticState(std::string_view key, int32_t value);
    void StatisticEvent(std::string_view key);
    // One batch; true when it went out, and when there was nothing to send.
    bool SendStatus();
    bool SendEvents();

    void OnGameStart(const QuorelCore::Payload& payload);
    void OnImmediateSend(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override { instance = this; }
    void OnDispose() override;
    void AddListener() override;

  private:
    void ReadKeptBatches();
    void KeepStatus() const;
    void KeepEvents() const;

    static inline UserSessionCtrl* instance = nullptr;
};

}  // namespace ProjectApp
