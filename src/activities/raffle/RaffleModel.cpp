/*
 * Works out discounts, ticket prices, video ticket availability and win chances from the pool
 * state in extraInfo and the shared configuration. Nothing is cached, so an answer follows the
 * latest data, and the price builds on the discount. Missing data or a position out of range gives
 * 0, false or null instead of an error.
 */
#include "activities/raffle/RaffleModel.h"

#include <cmath>

#include "activities/ActivityModuleFactories.h"
#include "core/time/DateTimeMgr.h"
#include "native/common/CommonGlobal.h"
#include "net/protocol/Conf.h"

namespace ProjectApp {

namespace {

const Protocol::Conf* Conf() {
    return CommonGlobal::Instance()->ConfData();
}

template <class T>
const T* EntryAt(const std::shared_ptr<std::vector<T>>& list, int32_t index) {
    // A missing list, a negative index and an index past the end all give null. Otherwise the
    // pointer leads into the vector itself, so it must not be kept once the configuration is
    // replaced.
    if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) {
        return nullptr;
    }
    return &(*list)[static_cast<size_t>(index)];
}

}  // namespace

bool RaffleModel::RevealedingStatus() const {
    return extraInfo && extraInfo->reveal_time != 0;
}

double RaffleModel::GetBuyTicketDegressionRate(int32_t index) const {
    const Protocol::Conf* conf = Conf();
    // The pool state has three purchase counters, so positions run from 0 to 2.
    if (!extraInfo || conf == nullptr || index < 0 || index > 2) {
        return 0.0;
    }
    const std::array<int32_t, 3> bought{extraInfo->cur_buy_cnt0, extraInfo->cur_buy_cnt1,
                                        extraInfo->cur_buy_cnt2};
    // Single precision, as the configuration's rates are.
    const float rate = conf->sale_rate * static_cast<float>(bought[static_cast<size_t>(index)]);
    // With a sale_rate of 0.05 and a sale_max of 0.3, four packs bought give 0.2, while eight
    // would give 0.4 and are held at 0.3.
    return rate > conf->sale_max ? conf->sale_max : rate;
}

int64_t RaffleModel::GetTicketPrice(int32_t index) const {
    const Protocol::RaffleTicket* pack = ShopAt(index);
    if (pack == nullptr) {
        return 0;
    }
    // A price of 99 at a discount of 0.1 comes to 89.1 and is charged as 90.
    return static_cast<int64_t>(
        std::ceil((1.0 - GetBuyTicketDegressionRate(index)) * static_cast<double>(pack->price)));
}

bool RaffleModel::CanADBuyTickets(int32_t index) const {
    const Protocol::Conf* conf = Conf();
    if (index != 0 || !extraInfo || conf == nullptr || extraInfo->ad_lefts == 0) {
        return false;
    }
    const int64_t now = QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp();
    // A wait of 5 reopens the offer 300 after last_ad_buy_time, that moment included. Widening to
    // 64 bits before multiplying keeps a large wait from overflowing.
    return now >= extraInfo->last_ad_buy_time + int64_t{conf->ad_wait_time} * 60;
}

// With a draw scheduled the server sends each prize's real chance for the player's tickets, and
// that is what is shown.
double RaffleModel::GetWinPrizeRate(int32_t index) const {
    if (!extraInfo || index < 0 || index > 2) {
        return 0.0;
    }
    if (extraInfo->reveal_time == 0) {
        return raffleLotteryRate[static_cast<size_t>(index)];
    }
    const Protocol::Probability* rates = extraInfo->probability.get();
    // A scheduled draw without chances shows 0 and does not fall back to the built-in rates.
    if (rates == nullptr) {
        return 0.0;
    }
    const std::array<float, 3> sent{rates->reward1, rates->reward2, rates->reward3};
    return sent[static_cast<size_t>(index)];
}

const Protocol::RaffleTicket* RaffleModel::ShopAt(int32_t index) {
    const Protocol::Conf* conf = Conf();
    return conf != nullptr ? EntryAt(conf->shop, index) : nullptr;
}

const Protocol::RaffleReward* RaffleModel::RewardAt(int32_t index) {
    const Protocol::Conf* conf = Conf();
    return conf != nullptr ? EntryAt(conf->reward, index) : nullptr;
}

int32_t RaffleModel::ShopCount() {
    const Protocol::Conf* conf = Conf();
    return conf != nullptr && conf->shop ? static_cast<int32_t>(conf->shop->size()) : 0;
}

int32_t RaffleModel::RewardCount() {
    const Protocol::Conf* conf = Conf();
    return conf != nullptr && conf->reward ? static_cast<int32_t>(conf->reward->size()) : 0;
}

std::unique_ptr<QuorelCore::BaseModel> MakeRaffleModel() {
    return std::make_unique<RaffleModel>();
}

}  // namespace ProjectApp
