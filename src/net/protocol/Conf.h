#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/json/JsonApart.h"
#include "util/json/JsonBox.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// One lucky-spin award; not read.
struct SpinAward {
    std::optional<std::string> type;
    int32_t amount = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SpinAward, type),
        BRIXEL_JSON_FIELD(SpinAward, amount),
    };
};

// The lucky-spin settings; not read.
struct LuckySpin {
    int32_t max = 0;
    std::shared_ptr<std::vector<SpinAward>> awards;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(LuckySpin, max),
        BRIXEL_JSON_FIELD(LuckySpin, awards),
    };
};

// A daily cap; not read.
struct MaxCount {
    int32_t max = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(MaxCount, max),
    };
};

// One promotion task of the offers panel.
struct AppPromoTaskConfig {
    // Task key, matched against the task states of the balances.
    std::optional<std::string> name;
    std::optional<std::string> icon;
    std::optional<std::string> title;
    std::optional<std::string> content;
    // Coins shown as the task's reward.
    int32_t reward = 0;
    // Package of the promoted app, whose store page opens when url is empty.
    std::optional<std::string> pg;
    std::optional<std::string> type;
    std::optional<std::string> keyword;
    // Opened in the browser when not empty.
    std::optional<std::string> url;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, name),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, icon),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, title),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, content),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, reward),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, pg),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, type),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, keyword),
        BRIXEL_JSON_FIELD(AppPromoTaskConfig, url),
    };
};

// One daily check-in award; not read.
struct DailyCheckInAward {
    int32_t credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(DailyCheckInAward, credit),
    };
};

// The daily check-in settings; not read.
struct ConfDailyCheckIn {
    int32_t days = 0;
    std::shared_ptr<std::vector<DailyCheckInAward>> awards;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ConfDailyCheckIn, days),
        BRIXEL_JSON_FIELD(ConfDailyCheckIn, awards),
    };
};

// Links of the invitation texts: more and whatsapp are bases that the
// player's invitation code follows.
struct ShareLinks {
    std::optional<std::string> facebook;
    std::optional<std::string> gplus;
    std::optional<std::string> instagram;
    std::optional<std::string> youtube;
    std::optional<std::string> more;
    std::optional<std::string> whatsapp;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ShareLinks, facebook),  BRIXEL_JSON_FIELD(ShareLinks, gplus),
        BRIXEL_JSON_FIELD(ShareLinks, instagram), BRIXEL_JSON_FIELD(ShareLinks, youtube),
        BRIXEL_JSON_FIELD(ShareLinks, more),      BRIXEL_JSON_FIELD(ShareLinks, whatsapp),
    };
};

// Local-currency settings of cash amounts; a null currency means the sign
// "Rp" with amounts left in dollars.
struct RedeemCash {
    // Default country of the gift-card shop.
    std::optional<std::string> country;
    std::optional<std::string> currency;
    std::optional<std::string> currency_code;
    double diamond_rate = 0.0;
    // Local currency units per US dollar.
    double USD_rate = 0.0;
    double min_amount = 0.0;
    double max_amount = 0.0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(RedeemCash, country),       BRIXEL_JSON_FIELD(RedeemCash, currency),
        BRIXEL_JSON_FIELD(RedeemCash, currency_code), BRIXEL_JSON_FIELD(RedeemCash, diamond_rate),
        BRIXEL_JSON_FIELD(RedeemCash, USD_rate),      BRIXEL_JSON_FIELD(RedeemCash, min_amount),
        BRIXEL_JSON_FIELD(RedeemCash, max_amount),
    };
};

// What one invited friend earns the inviter (coins, dollars) and the friend.
struct ConfigInvite {
    int32_t credit = 0;
    double USD = 0.0;
    int32_t invited_credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ConfigInvite, credit),
        BRIXEL_JSON_FIELD(ConfigInvite, USD),
        BRIXEL_JSON_FIELD(ConfigInvite, invited_credit),
    };
};

// The offer walls of the offers panel, in order.
struct TaskCenter {
    std::shared_ptr<std::vector<std::string>> orders = std::make_shared<std::vector<std::string>>();

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(TaskCenter, orders),
    };
};

// Client settings of the operation configuration.
struct ConfClient {
    std::shared_ptr<TaskCenter> task_center;
    // Spacing of interstitials as the native advert layer counts it.
    int32_t interstitial_time_interval = 0;
    // Advert limits, handed to the native side as their JSON text.
    QuorelCore::JsonBox ad_limit;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ConfClient, task_center),
        BRIXEL_JSON_FIELD(ConfClient, interstitial_time_interval),
        BRIXEL_JSON_FIELD(ConfClient, ad_limit),
    };
};

// One prize of the server raffle; type 3 is a dollar prize.
struct RaffleReward {
    int32_t number = 0;
    int32_t type = 0;
    int32_t value = 0;
    float probability = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(RaffleReward, number),
        BRIXEL_JSON_FIELD(RaffleReward, type),
        BRIXEL_JSON_FIELD(RaffleReward, value),
        BRIXEL_JSON_FIELD(RaffleReward, probability),
    };
};

// One ticket pack of the raffle: its coin price before discount.
struct RaffleTicket {
    int32_t price = 0;
    int32_t tickets = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(RaffleTicket, price),
        BRIXEL_JSON_FIELD(RaffleTicket, tickets),
    };
};

// Settings of the PayPal trial (seconds, counts, hours, dollars).
struct PayPalTrialConf {
    int32_t ads_cooldown_time = 0;
    int32_t ads_daily_limit = 0;
    float ads_cooling_time_threshold = 0.0f;
    float ads_reduce_time = 0.0f;
    int32_t first_redeem_usd = 0;
    int32_t require_friends_count = 0;
    float require_online_time = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(PayPalTrialConf, ads_cooldown_time),
        BRIXEL_JSON_FIELD(PayPalTrialConf, ads_daily_limit),
        BRIXEL_JSON_FIELD(PayPalTrialConf, ads_cooling_time_threshold),
        BRIXEL_JSON_FIELD(PayPalTrialConf, ads_reduce_time),
        BRIXEL_JSON_FIELD(PayPalTrialConf, first_redeem_usd),
        BRIXEL_JSON_FIELD(PayPalTrialConf, require_friends_count),
        BRIXEL_JSON_FIELD(PayPalTrialConf, require_online_time),
    };
};

// Invited friends needed for each redeem by friends.
struct SpecCoins_Switchpre {
    int32_t friends = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SpecCoins_Switchpre, friends),
    };
};

// Settings of the redeem by friends, in dollars.
struct SpecCoins_PP {
    float switch_limit = 0.0f;
    float switch_max = 0.0f;
    int32_t day_limit = 0;
    std::shared_ptr<SpecCoins_Switchpre> switch_pre;
    float each_coins = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SpecCoins_PP, switch_limit), BRIXEL_JSON_FIELD(SpecCoins_PP, switch_max),
        BRIXEL_JSON_FIELD(SpecCoins_PP, day_limit),    BRIXEL_JSON_FIELD(SpecCoins_PP, switch_pre),
        BRIXEL_JSON_FIELD(SpecCoins_PP, each_coins),
    };
};

// Settings of the cash-by-friends redeem.
struct SpecCoins {
    std::shared_ptr<SpecCoins_PP> PP;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SpecCoins, PP),
    };
};

// Module switches.
struct ModulesConf {
    bool enable_funs = true;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ModulesConf, enable_funs),
    };
};

// The operation configuration of the login reply, cached locally under its
// hash.
struct Conf {
    std::shared_ptr<LuckySpin> lucky_spin;
    std::shared_ptr<MaxCount> reward_video;
    std::shared_ptr<std::vector<AppPromoTaskConfig>> app_promo_tasks;
    std::shared_ptr<ConfDailyCheckIn> daily_check_in;
    std::shared_ptr<ShareLinks> share_links;
    std::shared_ptr<RedeemCash> redeem_cash;
    std::shared_ptr<ConfigInvite> invite;
    // Advert configuration, handed to the native side as its JSON text.
    QuorelCore::JsonBox ads;
    std::shared_ptr<ConfClient> client;
    std::shared_ptr<std::vector<RaffleReward>> reward;
    // Ticket packs of the raffle, by position.
    std::shared_ptr<std::vector<RaffleTicket>> shop;
    int32_t daily_free = 0;
    float sale_rate = 0.0f;
    float sale_max = 0.0f;
    int32_t ad_cnt = 0;
    // Minutes between two raffle tickets bought with a rewarded video.
    int32_t ad_wait_time = 0;
    std::shared_ptr<PayPalTrialConf> paypal_trial;
    std::shared_ptr<SpecCoins> spec_coins;
    std::shared_ptr<ModulesConf> modules_conf;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(Conf, lucky_spin),
        BRIXEL_JSON_FIELD(Conf, reward_video),
        BRIXEL_JSON_FIELD(Conf, app_promo_tasks),
        BRIXEL_JSON_FIELD(Conf, daily_check_in),
        BRIXEL_JSON_FIELD(Conf, share_links),
        BRIXEL_JSON_FIELD(Conf, redeem_cash),
        BRIXEL_JSON_FIELD(Conf, invite),
        BRIXEL_JSON_FIELD(Conf, ads),
        BRIXEL_JSON_FIELD(Conf, client),
        BRIXEL_JSON_FIELD(Conf, reward),
        BRIXEL_JSON_FIELD(Conf, shop),
        BRIXEL_JSON_FIELD(Conf, daily_free),
        BRIXEL_JSON_FIELD(Conf, sale_rate),
        BRIXEL_JSON_FIELD(Conf, sale_max),
        BRIXEL_JSON_FIELD(Conf, ad_cnt),
        BRIXEL_JSON_FIELD(Conf, ad_wait_time),
        BRIXEL_JSON_FIELD(Conf, paypal_trial),
        BRIXEL_JSON_FIELD(Conf, spec_coins),
        BRIXEL_JSON_FIELD(Conf, modules_conf),
    };
};

BRIXEL_JSON_APART(Conf);

}  // namespace ProjectApp::Protocol
