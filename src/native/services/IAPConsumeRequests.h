#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/bus/ListenerSet.h"
#include "core/bus/Payload.h"
#include "core/mgr/Singleton.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}

namespace ProjectApp {

// The consumption requests of owned goods that wait for the server's answer, shared by the two
// purchase controllers so that each owned item is asked for once until it is answered: a request
// that the channel refused does not count, the answer for its product id clears it, and so does a
// relogin (the answer of a lost connection never comes). The answer is taken before either
// controller hears it, so both know whether it answers a request of theirs. Main thread only.
class IAPConsumeRequests : public QuorelCore::Singleton<IAPConsumeRequests> {
  public:
    // Each controller attaches while its server listeners are added; the shared listeners stay
    // while one is attached.
    void Attach();
    void Detach();

    // Sends C2S_consume_IAP_item unless one for this product waits; true when one went out now.
    bool Send(const std::string& productId, int32_t count);
    bool IsWaiting(std::string_view productId) const;
    // Whether the S2C_consume_IAP_item being delivered answers a request that was waiting.
    bool AnswersWaiting(const QuorelCore::BaseS2CJsonProto& message) const;
    void Clear();

    void Dispose() override;

  private:
    void OnS2C_consume_IAP_item(const QuorelCore::BaseS2CJsonProto& message);
    void OnRelogin(const QuorelCore::Payload& payload);

    struct Answer {
        std::string productId;
        bool waited = false;
    };

    std::set<std::string, std::less<>> waiting;
    std::optional<Answer> lastAnswer;
    int attached = 0;
    QuorelCore::ListenerSet listeners;
};

}  // namespace ProjectApp
