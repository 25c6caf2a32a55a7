/*
 * Describes parts of the player info as plain records, each with the field list that the JSON code
 * works from. Gift-card and cash orders come in two forms that differ only in whether the time is
 * a number or a text. The redeem by friends is nested: SPEC_COIN_records points to
 * SPEC_COIN_records_PP, which points to two lists of FriendItem. Those pointers start as null, so
 * a reader has to test each one before following it.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/json/JsonFields.h"

namespace ProjectApp::Protocol {

// The state of the PayPal trial.
struct PayPalTrialInfo {
    bool is_got = false;
    // Reads 0 until it is set, so a time that was never filled in looks like the start of the time
    // scale.
    int64_t last_ad_time = 0;
    int32_t today_watchad_cnt = 0;
    // Seconds of valid online time so far.
    int32_t valid_online_time = 0;
    int64_t last_beat_time = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(PayPalTrialInfo, is_got),
        BRIXEL_JSON_FIELD(PayPalTrialInfo, last_ad_time),
        BRIXEL_JSON_FIELD(PayPalTrialInfo, today_watchad_cnt),
        BRIXEL_JSON_FIELD(PayPalTrialInfo, valid_online_time),
        BRIXEL_JSON_FIELD(PayPalTrialInfo, last_beat_time),
    };
};

// One gift-card order; status: 0 processing, 1 succeeded, 2 pending,
// -1 refused for a rule violation, -2 failed.
struct GiftRecordData {
    std::optional<std::string> id;
    // Should stay 64 bits wide: a signed 32-bit count of seconds since 1970 ends in January 2038.
    int64_t time = 0;
    // The default is also the code for processing, so an order whose status was never filled in
    // looks like one still under way.
    int32_t status = 0;
    std::optional<std::string> country;
    std::optional<std::string> provider;
    std::optional<std::string> type;
    std::optional<std::string> currency;
    double amount = 0.0;
    int32_t credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(GiftRecordData, id),       BRIXEL_JSON_FIELD(GiftRecordData, time),
        BRIXEL_JSON_FIELD(GiftRecordData, status),   BRIXEL_JSON_FIELD(GiftRecordData, country),
        BRIXEL_JSON_FIELD(GiftRecordData, provider), BRIXEL_JSON_FIELD(GiftRecordData, type),
        BRIXEL_JSON_FIELD(GiftRecordData, currency), BRIXEL_JSON_FIELD(GiftRecordData, amount),
        BRIXEL_JSON_FIELD(GiftRecordData, credit),
    };
};

// A gift-card order with its time as text; nothing carries it.
struct GiftRecordItemData {
    std::optional<std::string> id;
    // GiftRecordData has an int64_t under this name, so copying an order from one form to the
    // other needs a conversion for this member; the other eight have the same types.
    std::optional<std::string> time;
    int32_t status = 0;
    std::optional<std::string> country;
    std::optional<std::string> provider;
    std::optional<std::string> type;
    std::optional<std::string> currency;
    double amount = 0.0;
    int32_t credit = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(GiftRecordItemData, id),
        BRIXEL_JSON_FIELD(GiftRecordItemData, time),
        BRIXEL_JSON_FIELD(GiftRecordItemData, status),
        BRIXEL_JSON_FIELD(GiftRecordItemData, country),
        BRIXEL_JSON_FIELD(GiftRecordItemData, provider),
        BRIXEL_JSON_FIELD(GiftRecordItemData, type),
        BRIXEL_JSON_FIELD(GiftRecordItemData, currency),
        BRIXEL_JSON_FIELD(GiftRecordItemData, amount),
        BRIXEL_JSON_FIELD(GiftRecordItemData, credit),
    };
};

// One cash order.
struct CashRecordData {
    int64_t time = 0;
    int32_t status = 0;
    int32_t diamond = 0;
    // USD and amount are binary doubles, which hold most decimal fractions only approximately: 0.1
    // + 0.2 does not equal 0.3, so compare with a tolerance.
    double USD = 0.0;
    double amount = 0.0;
    std::optional<std::string> country;
    std::optional<std::string> currency;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(CashRecordData, time),     BRIXEL_JSON_FIELD(CashRecordData, status),
        BRIXEL_JSON_FIELD(CashRecordData, diamond),  BRIXEL_JSON_FIELD(CashRecordData, USD),
        BRIXEL_JSON_FIELD(CashRecordData, amount),   BRIXEL_JSON_FIELD(CashRecordData, country),
        BRIXEL_JSON_FIELD(CashRecordData, currency),
    };
};

// A cash order with its time as text; nothing carries it.
struct CashRecordItemData {
    // The one member whose type differs from CashRecordData; a change to the other six belongs in
    // both records.
    std::optional<std::string> time;
    int32_t status = 0;
    int32_t diamond = 0;
    double USD = 0.0;
    double amount = 0.0;
    std::optional<std::string> country;
    std::optional<std::string> currency;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(CashRecordItemData, time),
        BRIXEL_JSON_FIELD(CashRecordItemData, status),
        BRIXEL_JSON_FIELD(CashRecordItemData, diamond),
        BRIXEL_JSON_FIELD(CashRecordItemData, USD),
        BRIXEL_JSON_FIELD(CashRecordItemData, amount),
        BRIXEL_JSON_FIELD(CashRecordItemData, country),
        BRIXEL_JSON_FIELD(CashRecordItemData, currency),
    };
};

// The commissions earned from one invited friend.
struct WakeUpCommission {
    std::optional<std::string> uid;
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    // The pending map below is a pointer that starts as null, so summing it has to treat null like
    // an empty map. Entries of 5 and 7 give 12.
    int32_t commission = 0;
    // Pending commissions by key; shown as their sum.
    std::shared_ptr<std::map<std::string, int32_t>> pending_commission;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(WakeUpCommission, uid),
        BRIXEL_JSON_FIELD(WakeUpCommission, nick),
        BRIXEL_JSON_FIELD(WakeUpCommission, icon),
        BRIXEL_JSON_FIELD(WakeUpCommission, commission),
        BRIXEL_JSON_FIELD(WakeUpCommission, pending_commission),
    };
};

// The e-wallet part of the player info; it has no members.
struct SPEC_COINs {
    // Present although there is nothing to list, so code that looks for JsonFields finds it here
    // as in the other records.
    static constexpr auto JsonFields = QuorelCore::FieldList<>{};
};

// One e-wallet change; nothing carries it.
struct SPEC_COINs_PP {
    int64_t time = 0;
    std::optional<std::string> from;
    // A float has about seven significant digits. From 131072 upwards its neighbours are at least
    // 1/64 apart, more than a cent, so larger sums lose cents.
    float change = 0.0f;
    float amount = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SPEC_COINs_PP, time),
        BRIXEL_JSON_FIELD(SPEC_COINs_PP, from),
        BRIXEL_JSON_FIELD(SPEC_COINs_PP, change),
        BRIXEL_JSON_FIELD(SPEC_COINs_PP, amount),
    };
};

// The values are written out, so adding or reordering names does not renumber the existing ones.
// JsonValue::Set stores such a value as its number, preFriend as 2. The type can also hold numbers
// outside 0 to 2, so a switch over it needs a default.
enum class SpecCoinRedeenItemType : int32_t {
    robot = 0,
    // "friend" is a C++ keyword.
    friend_ = 1,
    preFriend = 2,
};

// A friend counted for the redeem by friends.
struct FriendItem {
    std::optional<std::string> uid;
    std::optional<std::string> nick;
    std::optional<std::string> icon;
    // An entry whose type was never set counts as a robot, not as a friend.
    SpecCoinRedeenItemType type = SpecCoinRedeenItemType::robot;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(FriendItem, uid),
        BRIXEL_JSON_FIELD(FriendItem, nick),
        BRIXEL_JSON_FIELD(FriendItem, icon),
        BRIXEL_JSON_FIELD(FriendItem, type),
    };
};

// The state of the redeem by friends.
struct SPEC_COIN_records_PP {
    bool switch_open = false;
    int32_t switch_cnt = 0;
    float switch_coins = 0.0f;
    // Stored beside the list and not taken from its size, so the two can differ: the count may be
    // above 0 while friends is still null.
    int32_t friend_cnt = 0;
    std::shared_ptr<std::vector<FriendItem>> friends;
    int32_t pre_friend_cnt = 0;
    // Has the same element type as friends, so once entries are merged only their own type member
    // can tell the groups apart.
    std::shared_ptr<std::vector<FriendItem>> pre_friends;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SPEC_COIN_records_PP, switch_open),
        BRIXEL_JSON_FIELD(SPEC_COIN_records_PP, switch_cnt),
        BRIXEL_JSON_FIELD(SPEC_COIN_records_PP, switch_coins),
        BRIXEL_JSON_FIELD(SPEC_COIN_records_PP, friend_cnt),
        BRIXEL_JSON_FIELD(SPEC_COIN_records_PP, friends),
        BRIXEL_JSON_FIELD(SPEC_COIN_records_PP, pre_friend_cnt),
        BRIXEL_JSON_FIELD(SPEC_COIN_records_PP, pre_friends),
    };
};

// The redeem-by-friends part of the player info.
struct SPEC_COIN_records {
    // Null until set; reaching a friend list takes two tests, this pointer first and then the list
    // inside it.
    std::shared_ptr<SPEC_COIN_records_PP> PP;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(SPEC_COIN_records, PP),
    };
};

// One coin history line: the change and the balance after it.
struct CreditRecordData {
    int32_t id = 0;
    int64_t time = 0;
    std::optional<std::string> from;
    // Signed, so the balance before this line is amount minus change: with a change of -30 and an
    // amount of 70 it was 100.
    int32_t change = 0;
    int32_t amount = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(CreditRecordData, id),     BRIXEL_JSON_FIELD(CreditRecordData, time),
        BRIXEL_JSON_FIELD(CreditRecordData, from),   BRIXEL_JSON_FIELD(CreditRecordData, change),
        BRIXEL_JSON_FIELD(CreditRecordData, amount),
    };
};

// One cash redeem of the history; not read.
struct redeem_history {
    std::optional<std::string> type;
    int32_t item_id = 0;
    int64_t time = 0;
    // A float, where the order records use double. Widening does not restore lost digits, so 0.1f
    // does not equal 0.1 in a direct comparison.
    float amount = 0.0f;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(redeem_history, type),
        BRIXEL_JSON_FIELD(redeem_history, item_id),
        BRIXEL_JSON_FIELD(redeem_history, time),
        BRIXEL_JSON_FIELD(redeem_history, amount),
    };
};

}  // namespace ProjectApp::Protocol
