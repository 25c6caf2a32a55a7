/*
 * Builds the application-wide constants from one list, in which each entry gives a type, a name
 * and one or more built-in values. AppCommonVOStatic expands the list into the values and
 * AppCommonVOStaticKey expands it into the matching table keys, so an entry added, renamed or
 * removed changes both together. InitStaticField takes the table whose rows replace the built-in
 * values; code that reads a value earlier gets the built-in one, such as 800 for InviteReward. The
 * values are static, so readers share one set, and a copy taken before the table has loaded keeps
 * the built-in value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/config/VOStatic.h"

namespace QuorelCore::Data {
// A forward declaration is enough here, since InitStaticField below takes the table by reference.
// Code that calls into the table through that reference needs the full definition.
class BaseDataVOModel;
}  // namespace QuorelCore::Data

namespace ProjectApp::Data {

// clang-format off
#define BRIXEL_APP_COMMON_CONSTANTS(X)                                                             \
    X(int32_t, InviteReward, 800)                                                                  \
    X(int32_t, PropConsumeCredit, 1000)                                                            \
    X(float, GoldBlockPercent, 0.4f)                                                               \
    X(int32_t, GoldBlockLimit, 10000)                                                              \
    X(int32_t, GoldBlockReward, 1)                                                                 \
    X(std::string, ShareContentWhiteList, "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!") \
    X(std::string, ShareContentBlackList, "The Best Mobile Game. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Coins!") \
    X(std::string, ShareContentPayPalTrial, "Come help me get a $1 paypel card. Free Cash Rewards, just on {0}! Then Download and Input My Referral Code: {1} to Win Cash!") \
    X(std::string, PrivacyPolicyLink, "https://brixel.example/privacy-policy.html")                \
    X(IntArray, UserOrPPK, 0)                                                                      \
    X(int32_t, PpkValue, 200)                                                                      \
    X(int32_t, UserActiveByDay, 5)                                                                 \
    X(int32_t, UserActiveCoinByDay, 5)                                                             \
    X(int32_t, ActiveCount, 10)                                                                    \
    X(int32_t, ActiveByLevel, 30)                                                                  \
    X(int32_t, gpCardRewardDailyMaxCount, 120)                                                     \
    X(int32_t, gpCardDayGetCount, 30)                                                              \
    X(float, gpcardGetFreeByPPK, 100.0f)                                                           \
    X(float, gpGetFreeRewardProbability, 0.05f)                                                    \
    X(int32_t, gpCardGetByValue, 10)                                                               \
    X(float, gpGetFreeRewardByMax, 100.0f)                                                         \
    X(int32_t, gpOpenText, 1)                                                                      \
    X(std::string, gpText1, "Play Brixel to get more than [color=#FF0000]${0}[/color] Paypal Gift Cards. Take the chance!") \
    X(std::string, gpText2, "Active [color=#FFFF00]{0}[/color] days to get [color=#FFFF00]Paypal cards[/color] worth more than [color=#FF0000]$300[/color]!") \
    X(std::string, gpText3, "Reach a certain level to unlock and get [color=#FFFF00]Paypal cards[/color] worth more than [color=#FF0000]$100[/color]!") \
    X(float, RandomChestPercent, 80.0f)                                                            \
    X(float, RandomBoxOrPaypal, 0.05f)                                                             \
    X(IntArray, PropUseDailyLimit, 999, 999, 999, 999)                                             \
    X(int32_t, CanShowInterstitial, 90)                                                            \
    X(int32_t, PercentShowInterstitial, 100)                                                       \
    X(int32_t, CounterShowInterstitial, 1)                                                         \
    X(int32_t, MaxCountInterstitial, 999)                                                          \
    X(int32_t, CreditValue, 150000)                                                                \
    X(int32_t, combo5, 10)                                                                         \
    X(int32_t, combo10, 13)                                                                        \
    X(int32_t, combo15, 15)                                                                        \
    X(int32_t, combo20, 20)                                                                        \
    X(int32_t, isOpenInvited, 0)                                                                   \
    X(int32_t, bigPPKGiftWeight, 90)                                                               \
    X(int32_t, bigCoinGiftWeight, 10)                                                              \
    X(int32_t, bigCoinGiftStartValue, 5000)                                                        \
    X(int32_t, bigCoinGiftAddValue, 500)                                                           \
    X(float, bigPPKGiftStartValue, 10.0f)                                                          \
    X(float, bigPPKGiftAddValue, 2.0f)                                                             \
    X(int32_t, bigGift1TimeOrGift2Time, 0)                                                         \
    X(int32_t, bigGiftTime1, 200)                                                                  \
    X(int32_t, bigGiftTime2, 30)                                                                   \
    X(int32_t, bigGiftGetMaxCount, 20)                                                             \
    X(int32_t, IsNeedSignAgain, 0)                                                                 \
    X(FloatArray, EachFlyPayPleReward, 0.01f, 0.05f)                                               \
    X(int32_t, EachFlyOpenPayple, 1)
// clang-format on

// The application-wide tuning values (puzzle, cash rewards, adverts, sharing,
// title bar), at their built-in values until the AppCommon table has loaded.
struct AppCommonVOStatic {
    // The list names IntArray and FloatArray without qualification, so both must be in scope
    // before it expands on the next line. Some entries carry several values: EachFlyPayPleReward
    // passes 0.01f and 0.05f, and PropUseDailyLimit passes 999 four times. A macro handed to the
    // list as X therefore has to accept a variable number of arguments after the type and the
    // name. Commas inside a quoted text do not split it, so ShareContentWhiteList still arrives as
    // one value.
    BRIXEL_VO_STATIC_TYPES
    BRIXEL_APP_COMMON_CONSTANTS(BRIXEL_VO_STATIC_VALUE)

    static void InitStaticField(const QuorelCore::Data::BaseDataVOModel& table);
};

// Ties each constant to its table row. The list holds no separate key text, so a row's staticKey
// has to equal the constant's name letter for letter, including spellings such as
// EachFlyPayPleReward and EachFlyOpenPayple. Renaming an entry therefore also changes the row it
// is matched with, and the table has to change in the same step.
struct AppCommonVOStaticKey {
    // The members carry the same names as those of AppCommonVOStatic. The table's range check uses
    // this by passing EachFlyPayPleReward twice: from this struct to name the row, and from the
    // other for the value.
    BRIXEL_APP_COMMON_CONSTANTS(BRIXEL_VO_STATIC_KEY)
};

}  // namespace ProjectApp::Data
