#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/module/BaseCtrl.h"
#include "engine/scene/Ref.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore
namespace Engine {
class Component;
}  // namespace Engine
namespace ProjectApp::Data {
struct PpCardVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// The PayPal and Amazon card road's rules: the offered cards, the cash-out check (country,
// app version, the server's daily counter), the redeem with its follow-up counter and the
// history. Answers reach the pages as 256 to 259. One cash-out runs at a time: the redeem
// waits through MMCtrl's cash-out pairing under the card id, so it hears only its own reply.
class PPCardCtrl : public QuorelCore::BaseCtrl {
  public:
    // The card and country key of the last cash-out check; the redeem reply uses both.
    struct RedeemInfo {
        int32_t ppCardId = 0;
        std::string country;
    };

    static constexpr std::string_view CounterPrefix = "redeem_limit_";
    static constexpr std::string_view CounterType = "daily";

    // Set by OnInit, cleared by OnDispose.
    static PPCardCtrl* Instance() { return s_instance; }

    // Every "PpCard" row not yet redeemed, in table order, as 256; nothing when none is left.
    void FetchPpCardEnableList();
    // The cash-out check of one card. True when an answer (257) will come: the counter query
    // went out, or a refusal was dispatched. False after the shortfall toast or when the query
    // could not be sent, so the caller may make its button usable again at once.
    bool FetchPpCardInventoryStatus(const Data::PpCardVO& card);
    // Sends the redeem of `card` to `email`. True when it went out, so 258 will come; false
    // while another cash-out waits or when it could not be sent.
    bool DoRedeem(const Data::PpCardVO& card, const std::string& email);
    // Asks for the PayPal card history; the answer comes as 259. False when it did not go out.
    bool FetchRedeemHistory();

    // "redeem_limit_" + id + "_" + the country upper-cased; empty with no country.
    static std::string RedeemLimitCounterName(int32_t id, const std::string& country);
    // Compared from the left: the first position where both parts read as 32-bit integers and
    // differ decides; other parts are skipped and only the positions both have are compared.
    static bool IsSupportVer(const std::string& curVer, const std::string& targetVer);
    // The login days of the last login reply; 0 before one.
    static int32_t ActiveDays();
    // The cash balance in dollars.
    static float CurPpCardReward();
    // The ids of the cards redeemed on this account (created empty on first read); empty
    // before the player's preferences exist.
    static std::vector<int32_t> ppCardAlreadyRedeemIds();
    // The video factor of the upper-cased IP country; 1 when it is not listed or unknown.
    static float PropCountRate();
    // Switches the board's world taps and the toolkit stage's input on or off.
    void SetStageEventSystem(bool enable);

    const RedeemInfo& redeemInfo() const { return m_redeemInfo; }
    bool IsGetNotAddCounterFlag() const { return m_isGetNotAddCounterFlag; }

    void OnS2C_get_counter(const QuorelCore::BaseS2CJsonProto& message);
    void OnS2C_redeem_history(const QuorelCore::BaseS2CJsonProto& message);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddServerListener() override;

  private:
    // Dispatches 257 false with the refusal's log line already written.
    void Refuse();
    void OnRedeemReply(const std::string& err);

    static inline PPCardCtrl* s_instance = nullptr;
    RedeemInfo m_redeemInfo;
    bool m_isGetNotAddCounterFlag = true;
    std::map<std::string, int32_t> m_tempCounterValues;
    // The toolkit stage's input component, found on first use.
    Engine::Ref<Engine::Component> m_stageInput;
};

}  // namespace ProjectApp
