#pragma once

#include <cstdint>

namespace ProjectApp {

// The coin requests (C2S_update_credit) on the server channel whose answers have not come yet.
// The server answers requests in the order they came, one S2C_update_credit each, so a request
// sent while n others wait is answered by the (n + 1)-th coin answer from then on.
class CreditAnswerOrder {
  public:
    // Requests sent and not yet answered.
    static int32_t Waiting() { return s_waiting; }
    static void OnSent() { ++s_waiting; }
    // One coin answer came: it answers the oldest request waiting.
    static void OnAnswered();
    // The connection was lost: no request sent over it will be answered.
    static void Reset() { s_waiting = 0; }

  private:
    static inline int32_t s_waiting = 0;
};

}  // namespace ProjectApp
