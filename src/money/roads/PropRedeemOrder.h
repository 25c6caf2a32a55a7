#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/timer/TimerTask.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp::Data {
struct PropRedeemVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// One prop-shop purchase at a time, paired with its own coin answer: it completes only on a
// balance update that equals the balance before the purchase less its price, and fails on a
// refused update or when no answer comes in time. Props, the floating text and "SUCCESS" come
// with the accepted answer; a failure adds nothing and toasts "For failure".
class PropRedeemOrder {
  public:
    static constexpr float TimeoutSeconds = 10.0f;
    static constexpr const char* SuccessText = "SUCCESS";
    static constexpr const char* FailureText = "For failure";

    PropRedeemOrder() = default;
    PropRedeemOrder(const PropRedeemOrder&) = delete;
    PropRedeemOrder& operator=(const PropRedeemOrder&) = delete;
    ~PropRedeemOrder();

    bool IsWaiting() const { return waiting.has_value(); }
    // Asks the server for the coins of the row; false, with nothing sent, while one waits.
    bool Begin(const Data::PropRedeemVO& row);
    // Every S2C_update_credit.
    void OnCreditUpdate(const QuorelCore::BaseS2CJsonProto& message);
    // The statistic event of a bought row; empty for rows without one.
    static std::string EventOf(int32_t id);

  private:
    struct Waiting {
        int32_t id = 0;
        int32_t expected = 0;
    };
    void Complete();
    void Fail(const std::string& reason);
    void StopTimer();

    std::optional<Waiting> waiting;
    QuorelCore::TimerTaskPtr timeout;
};

}  // namespace ProjectApp
