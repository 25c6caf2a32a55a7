#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp::Data {
struct PropRedeemVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// One prop-shop purchase at a time, paired with the answer to its own coin request: the server
// answers coin requests in the order they came, so the answer that follows those of the requests
// sent before it is this one's, whatever balance it carries and however late it comes. Props,
// the floating text and "SUCCESS" come with an accepted answer; a refusal, a request that did not
// go out or a connection lost before the answer adds nothing and toasts "For failure".
class PropRedeemOrder {
  public:
    static constexpr const char* SuccessText = "SUCCESS";
    static constexpr const char* FailureText = "For failure";

    PropRedeemOrder() = default;
    PropRedeemOrder(const PropRedeemOrder&) = delete;
    PropRedeemOrder& operator=(const PropRedeemOrder&) = delete;
    ~PropRedeemOrder() = default;

    bool IsWaiting() const { return waiting.has_value(); }
    // Asks the server for the coins of the row; false, with nothing sent, while one waits.
    bool Begin(const Data::PropRedeemVO& row);
    // Every S2C_update_credit.
    void OnCreditUpdate(const QuorelCore::BaseS2CJsonProto& message);
    // The connection was lost: the answer will not come.
    void OnDisconnect();
    // The statistic event of a bought row; empty for rows without one.
    static std::string EventOf(int32_t id);

  private:
    struct Waiting {
        int32_t id = 0;
        // Answers still due to the coin requests sent before this one.
        int32_t ahead = 0;
    };
    void Complete();
    void Fail(const std::string& reason);

    std::optional<Waiting> waiting;
};

}  // namespace ProjectApp
