#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "net/protocol/ConfPos.h"

namespace QuorelCore {
class BaseS2CJsonProto;
}  // namespace QuorelCore

namespace QuorelCore::Data {
struct BaseVO;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {
struct BaseMMGpcardVO;
}  // namespace ProjectApp::Data

namespace ProjectApp {

// The cash reward engine: how much a cash reward is worth (drawn from the reward table whose rows
// follow the cash balance), whether one may be given now (daily and lifetime counts, the gift
// switch, the row's chance), and its payment as a change request the server must accept. The
// balance itself only follows the server's answers.
class GpCardCtrl : public QuorelCore::BaseCtrl {
  public:
    using Row = Data::BaseMMGpcardVO;

    // The cash engine, null before it is made and after it is disposed.
    static GpCardCtrl* Instance() { return s_instance; }

    static constexpr std::string_view OutOfRewardWarning = "[GpCardCtrl: mm out of reward]";
    static constexpr std::string_view NotSentWarning = "[GpCardCtrl] cash request not sent: ";
    static constexpr std::string_view SpecCoinTag = "update_spec_coin";
    static constexpr std::string_view FreeRewardTag = "GetFreeReward";
    static constexpr std::string_view RangeField = "rewardRange";
    static constexpr std::string_view StaticValueField = "staticValue";

    // The last drawn reward in dollars.
    static inline float nextReward = 0.0f;
    static float GetNextReward() { return nextReward; }

    // The next forced cash offer may be drawn free; set after a cash reward paid through a video.
    bool IsCanGetFreeReward = false;

    // Cash rewards paid today, ever, and cash congratulations collected ever; each is a field of
    // the player's preferences.
    static int32_t TodayRewardCount();
    static void SetTodayRewardCount(int32_t value);
    static int32_t RewardCount();
    static void SetRewardCount(int32_t value);
    static int32_t GameRewardCount();
    static void SetGameRewardCount(int32_t value);

    // The cash balance in dollars: the e-wallet balance of the latest user info, 0 without one.
    static double CurReward();

    // The reward table in force for the balance, in file order.
    static std::vector<const Row*> GetVoList();
    // The row of that table in force for the balance and the grade; null when none.
    static const Row* CurLevelConfData();
    // Draws the next reward from the row in force and keeps it as nextReward; 0 without a row.
    static float NextReward();
    // Rounds dollars to cents, halves to the even cent.
    static float RoundToCents(float dollars);

    // Cash rewards may still be given today: the gift switch is on, a row is in force below the
    // maximum and today's count is below the day's limit.
    static bool TodayIsCanFetchReward();
    static bool IsExceedReward();
    // Whether a congratulation may become cash now; a yes preloads the reward video.
    static bool IsCanRewardCard();
    // As TodayIsCanFetchReward, and the amount would keep the balance below the maximum.
    static bool IsCanRewardCardOfCustomReward(float amount);
    // A cash reward is to be forced now (the level's cash block, the congratulation).
    static bool IsGetRewardCard();
    static bool IsFreeReward();
    static int32_t TodayCanRewardCount();
    // The free-reward draw; it spends the chance whatever it draws.
    bool GetFreeReward();

    // Pays the drawn nextReward, justified by the row in force.
    void FetchReward(std::string_view from = {});
    // Pays `reward` justified by the row's `field`. A positive reward that is not a flight's own
    // cash counts as one more cash reward today and ever, once the request is out.
    void FetchReward(float reward, std::string_view from, const QuorelCore::Data::BaseVO* row,
                     std::string_view field, bool isFlyPayple);
    // Pays a fixed amount justified by the MMGpCardConst row "rewardRange"; a positive amount
    // beyond today's limits or the maximum is refused.
    void SpecifiedFetchReward(float amount, std::string_view from, bool isFlyPayple);
    // Sends C2S_update_spec_coin: the row's position as conf_pos, `from` lower-cased when given
    // (else the position joined by "_"), `detail` lower-cased when given. Answers whether the
    // channel took the request.
    static bool SavePPSpecCoin(float change, const QuorelCore::Data::BaseVO& row,
                               std::string_view field, std::string_view from,
                               std::string_view detail);
    static Protocol::ConfPos GetConfigPos(const QuorelCore::Data::BaseVO& row,
                                          std::string_view field);

    // The server's new day clears the day's cash and advert counts.
    void OnServerNewDays(const QuorelCore::Payload& payload);

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

  private:
    static inline GpCardCtrl* s_instance = nullptr;

    static const Row* RowInForce(const std::vector<const Row*>& rows, float balance, int32_t grade);
    static float DrawFromRow(const Row& row);
    void OnGameStart(const QuorelCore::Payload& payload);
    void OnSpecCoinUpdate(const QuorelCore::BaseS2CJsonProto& message);
    void OnInfoResp(const QuorelCore::BaseS2CJsonProto& message);
    static void DispatchBalance();
};

}  // namespace ProjectApp
