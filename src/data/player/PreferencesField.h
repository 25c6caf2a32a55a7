#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "data/player/Preferences.h"
#include "util/text/BigInteger.h"

namespace ProjectApp {

// The scalar fields of the preferences document, in the order the manager
// declares its mirrors.
#define PROJECTAPP_PREFERENCES_SCALARS(X) \
    X(iphoneValue)                        \
    X(christmasSpinPhoneValue)            \
    X(christmasSpinCount)                 \
    X(christmasIsSign)                    \
    X(curchristmasSignDay)                \
    X(useNewDiff)                         \
    X(diffIndex)                          \
    X(isStartNewGame)                     \
    X(levelStartScores)                   \
    X(loadScores)                         \
    X(lastLevel)                          \
    X(curLevel)                           \
    X(hasPropTutorial)                    \
    X(goldBlockReward)                    \
    X(randomChestReward)                  \
    X(isTipsPushed)                       \
    X(isFailedPushed)                     \
    X(curRevivalTimes)                    \
    X(todayGetCoinFromRandomChest)        \
    X(curSuperRewardId)                   \
    X(hasRateUs)                          \
    X(todayHasBackToMainUI)               \
    X(configFlag)                         \
    X(lastQuitTimeStamp)                  \
    X(gpCardTableName)                    \
    X(gpCardTodayGetTimes)                \
    X(gpCardCurrentLevel)                 \
    X(gpCardCurrentReward)                \
    X(gpCardTotalGetTimes)                \
    X(originGpCardCurrentReward)          \
    X(hasBackUpOriginGpCard)              \
    X(longTermGpCardCurrentReward)        \
    X(longTermGpCardCurrentIndex)         \
    X(spinCooldown)                       \
    X(isUnlockSpin)                       \
    X(hasLevelUpChest)                    \
    X(isPopPrivacy)                       \
    X(isAgreePrivacy)                     \
    X(gameStartCount)                     \
    X(lastRedeemTitleTime)                \
    X(loginGameTodayTimes)                \
    X(raffleGuide_Game)                   \
    X(googlePlayCardID)                   \
    X(totalGooglePlayCardReward)          \
    X(todayGooglePlayCardRewardCount)     \
    X(specCoinRedeemTimes)                \
    X(data_ver)                           \
    X(date)                               \
    X(lastLoginDays)                      \
    X(offline_timestamp)                  \
    X(exp)                                \
    X(level)                              \
    X(level_progress)                     \
    X(max_score)                          \
    X(acc_credit)                         \
    X(coin)                               \
    X(acc_coin)                           \
    X(_coin)                              \
    X(_acc_coin)                          \
    X(hasRedeemPaypal)                    \
    X(gpCardTodayRewardCount)             \
    X(gpCardRewardCount)                  \
    X(propUseCount)                       \
    X(propUseCountInDaily)                \
    X(gpCardGameRewardCount)              \
    X(hasRate)                            \
    X(isAgreePrivacyNotice)               \
    X(curSignDay)                         \
    X(isFinishSignCurDay)                 \
    X(maxCountInterstitial)               \
    X(popLongTermRewardIndex)             \
    X(bigGiftGetPayPalCount)              \
    X(bigGiftGetCoinCount)                \
    X(activeDayCount)                     \
    X(isCurDayAdd)                        \
    X(activeDay)                          \
    X(activeCoinDay)                      \
    X(isOpenGpcardWnd)                    \
    X(curBlockType)                       \
    X(hasRandomChest)                     \
    X(gpcardGrade)                        \
    X(curDayPPKShowCount)                 \
    X(spinHealf)                          \
    X(spinAllTime)                        \
    X(spinVideoRewardMaxCount)            \
    X(superCount)                         \
    X(freeRewardCount)                    \
    X(freeRefreshTime)                    \
    X(videoRewardCount)                   \
    X(videoRefreshTime)                   \
    X(isInputEmail)                       \
    X(paypalEmail)                        \
    X(isGetPaypal)                        \
    X(isOpenModel)                        \
    X(newModelPaypalValue)                \
    X(isOpenThisModel)                    \
    X(newTime)                            \
    X(isOverModel)                        \
    X(finishTaskByVideo)                  \
    X(newVarietyTime)                     \
    X(videoVariety)                       \
    X(isRedeem)

// The collection fields: name, and whether the getter creates an empty
// collection in place of a null one (propCount and curPropTimes are read as
// they are).
#define PROJECTAPP_PREFERENCES_COLLECTIONS(X) \
    X(paypalRedeemDataList, true)             \
    X(otherRedeemDataList, true)              \
    X(christmasSignsList, true)               \
    X(christmasTaskList, true)                \
    X(propCount, false)                       \
    X(curPropTimes, false)                    \
    X(fetchedPassRewardLevel, true)           \
    X(coinTaskCount, true)                    \
    X(dailyLevelChestDict, true)              \
    X(moduleControlDict, true)                \
    X(life, true)                             \
    X(daily, true)                            \
    X(claim_achievements, true)               \
    X(claim_dailytasks, true)                 \
    X(netTimers, true)                        \
    X(ppCardAlreadyRedeemIds, true)           \
    X(finishSignsList, true)                  \
    X(dayTaskDateList, true)

// The type a field's mirror holds: the document's type, except for the coin
// totals, which the document keeps as decimal text.
template <auto Member>
struct PreferencesMirrorType;
template <class T, T Data::Preferences::*Member>
struct PreferencesMirrorType<Member> {
    using type = T;
};
template <>
struct PreferencesMirrorType<&Data::Preferences::_coin> {
    using type = QuorelCore::Data::BigInteger;
};
template <>
struct PreferencesMirrorType<&Data::Preferences::_acc_coin> {
    using type = QuorelCore::Data::BigInteger;
};

// The manager's copy of every scalar field. Zero, false or null until the
// document arrives (not the document's defaults).
struct PreferencesMirror {
#define PROJECTAPP_PREFERENCES_MIRROR(name) \
    PreferencesMirrorType<&Data::Preferences::name>::type name{};
    PROJECTAPP_PREFERENCES_SCALARS(PROJECTAPP_PREFERENCES_MIRROR)
#undef PROJECTAPP_PREFERENCES_MIRROR
};

inline constexpr std::string_view PreferencesMsgPrefix = "Preferences_";

// The change-message key of every field, for listeners:
// PreferencesMsg::curLevel is "Preferences_curLevel".
struct PreferencesMsg {
#define PROJECTAPP_PREFERENCES_MSG(name, ...) \
    static constexpr std::string_view name = "Preferences_" #name;
    PROJECTAPP_PREFERENCES_SCALARS(PROJECTAPP_PREFERENCES_MSG)
    PROJECTAPP_PREFERENCES_COLLECTIONS(PROJECTAPP_PREFERENCES_MSG)
#undef PROJECTAPP_PREFERENCES_MSG
};

// One scalar field: its message key ("Preferences_" + name), its mirror and
// its document member, and whether a change goes straight into the pending
// message instead of the delayed list.
template <class Mirror, class Document>
struct PreferencesScalarField {
    using MirrorType = Mirror;
    using DocumentType = Document;

    std::string_view msg;
    Mirror PreferencesMirror::*mirror;
    Document Data::Preferences::*document;
    bool savesAtOnce;

    constexpr std::string_view name() const { return msg.substr(PreferencesMsgPrefix.size()); }
};

// One collection field: its message key and its document member.
template <class Collection>
struct PreferencesCollectionField {
    using CollectionType = Collection;

    std::string_view msg;
    std::shared_ptr<Collection> Data::Preferences::*document;
    bool createsWhenNull;

    constexpr std::string_view name() const { return msg.substr(PreferencesMsgPrefix.size()); }
};

// The catalogue of the document's fields, each under its own name:
// PreferencesField::curLevel.name() is "curLevel", .msg "Preferences_curLevel".
// The manager's properties take these: Set(PreferencesField::curLevel, 3).
struct PreferencesField {
#define PROJECTAPP_PREFERENCES_SCALAR_FIELD(name)                                                  \
    static constexpr PreferencesScalarField<PreferencesMirrorType<&Data::Preferences::name>::type, \
                                            decltype(Data::Preferences::name)>                     \
        name{PreferencesMsg::name, &PreferencesMirror::name, &Data::Preferences::name,             \
             std::string_view(#name) == "data_ver"};
#define PROJECTAPP_PREFERENCES_COLLECTION_FIELD(name, createsWhenNull)                           \
    static constexpr PreferencesCollectionField<decltype(Data::Preferences::name)::element_type> \
        name{PreferencesMsg::name, &Data::Preferences::name, createsWhenNull};
#define PROJECTAPP_PREFERENCES_FIELD_REF(name, ...) &name,

    PROJECTAPP_PREFERENCES_SCALARS(PROJECTAPP_PREFERENCES_SCALAR_FIELD)
    PROJECTAPP_PREFERENCES_COLLECTIONS(PROJECTAPP_PREFERENCES_COLLECTION_FIELD)

    // Every scalar field, in mirror order, for the walks over all of them.
    static constexpr auto Scalars =
        std::tuple{PROJECTAPP_PREFERENCES_SCALARS(PROJECTAPP_PREFERENCES_FIELD_REF)};
    static constexpr auto Collections =
        std::tuple{PROJECTAPP_PREFERENCES_COLLECTIONS(PROJECTAPP_PREFERENCES_FIELD_REF)};

#undef PROJECTAPP_PREFERENCES_SCALAR_FIELD
#undef PROJECTAPP_PREFERENCES_COLLECTION_FIELD
#undef PROJECTAPP_PREFERENCES_FIELD_REF
};

}  // namespace ProjectApp
