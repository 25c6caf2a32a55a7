#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/player/BlockType.h"
#include "data/player/LevelData.h"
#include "data/player/NetTimerData.h"
#include "data/player/PreferencesRecords.h"
#include "data/player/TaskReward.h"
#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "util/json/JsonFields.h"

namespace ProjectApp::Data {

// The player's state that the game server keeps for the client: delivered
// whole with the login reply, saved back field by field. Plain data; the
// preferences manager is the one way features read and change it.
//
// Collections and the saved board are shared objects because the manager
// hands out the document's own object and queues that object (not a copy)
// for saving. Any of them may arrive as null from the server; the manager
// creates them empty on first read. The coin texts _coin and _acc_coin are
// decimal texts of arbitrary-precision integers.
struct Preferences {
    using IntList = std::vector<int32_t>;
    using Counters = std::map<std::string, int32_t>;
    // Per task key, the claimed target values (as decimal text) with their reward.
    using TaskClaims = std::map<std::string, std::map<std::string, TaskReward>>;

    // which variant of the paired reward tables the features use: true selects the variant-1 tables
    // (RandomChest1, PassCoin1, PassNewCoin1, CoinTask1, LongDayReward1, SuperReward1, SuperNew1),
    // false the variant-2 tables; recomputed at the first game start of a new day: true when the
    // credit balance is below 20000
    bool configFlag = true;
    // server time in seconds of the last game start; a later game start on another calendar day
    // counts as a new day for the money features; 0 means never
    int64_t lastQuitTimeStamp = 0;
    // carried for the server; no client feature reads or changes it
    std::optional<std::string> gpCardTableName;
    // carried for the server; no client feature reads or changes it
    int32_t gpCardTodayGetTimes = 0;
    // carried for the server; no client feature reads or changes it
    int32_t gpCardCurrentLevel = 0;
    // carried for the server; no client feature reads or changes it
    float gpCardCurrentReward = 0.0f;
    // carried for the server; no client feature reads or changes it
    int32_t gpCardTotalGetTimes = 0;
    // carried for the server; no client feature reads or changes it
    float originGpCardCurrentReward = 0.0f;
    // carried for the server; no client feature reads or changes it
    bool hasBackUpOriginGpCard = false;
    // gift-card value accumulated from the long-term reward
    float longTermGpCardCurrentReward = 0.0f;
    // index of the current row of the long-term reward table; raised by one after each fetched
    // reward
    int32_t longTermGpCardCurrentIndex = 0;
    // carried for the server; no client feature reads or changes it
    int64_t spinCooldown = 0;
    // carried for the server; no client feature reads or changes it
    bool isUnlockSpin = false;
    // carried for the server; no client feature reads or changes it
    bool hasLevelUpChest = false;
    // carried for the server; no client feature reads or changes it
    bool isPopPrivacy = false;
    // the player has agreed to the privacy notice of the card shop
    bool isAgreePrivacy = true;
    // progress count per combo daily task, one entry per task of the coin-task table
    std::shared_ptr<IntList> coinTaskCount = std::make_shared<IntList>();
    // carried for the server; no client feature reads or changes it
    std::shared_ptr<std::map<int32_t, bool>> dailyLevelChestDict =
        std::make_shared<std::map<int32_t, bool>>();
    // seasonal-event phone points, kept between 0 and 100; 100 allows the prize to be claimed
    float iphoneValue = 0.0f;
    // phone points won from the seasonal-event spin
    float christmasSpinPhoneValue = 0.0f;
    // seasonal-event spins used; reset with the event's daily state
    int32_t christmasSpinCount = 0;
    // seasonal-event sign-in days
    std::shared_ptr<std::vector<ChristmasSigns>> christmasSignsList;
    // today's seasonal-event sign-in is done
    bool christmasIsSign = false;
    // index of the next seasonal-event sign-in day
    int32_t curchristmasSignDay = 0;
    // seasonal-event task states
    std::shared_ptr<std::vector<ChristmasTaskDate>> christmasTaskList;
    // props owned, one count per prop in the puzzle's prop order
    std::shared_ptr<IntList> propCount = std::make_shared<IntList>(IntList{1, 1, 1, 1});
    // the level difficulty comes from the difficulty sequence NewDiffConfig (true: a new game
    // starts with it) rather than NormalDiffConfig; turned false when that sequence is used up and
    // on a revival
    bool useNewDiff = true;
    // position in the current difficulty sequence: 0 for a new game, raised by one per level passed
    int32_t diffIndex = 0;
    // the next entry into play starts a new game instead of restoring lastLevel; set at game over
    bool isStartNewGame = true;
    // score at the start of the current level, restored on revival
    int32_t levelStartScores = 0;
    // score saved together with the board, restored with it
    int32_t loadScores = 0;
    // the saved board of the level in progress
    std::shared_ptr<LevelData> lastLevel;
    // level number within the current game: 1 for a new game, raised by one per level passed
    int32_t curLevel = 1;
    // the prop help has been shown and closed
    bool hasPropTutorial = false;
    // coins earned from gold blocks today; gold blocks are generated only while it is below the
    // daily cap; cleared on a new day
    int32_t goldBlockReward = 0;
    // carried for the server; no client feature reads or changes it
    int32_t randomChestReward = 0;
    // in this level the prop offer has been shown in its tips case; cleared at level entry
    bool isTipsPushed = false;
    // in this level the prop offer has been shown in its failure case; cleared at level entry
    bool isFailedPushed = false;
    // revivals used in the current game, capped by the table limit
    int32_t curRevivalTimes = 0;
    // props used in the current game, one count per prop, capped per prop by the table limit
    std::shared_ptr<IntList> curPropTimes = std::make_shared<IntList>(IntList{0, 0, 0, 0});
    // levels whose pass-coin reward has been taken today; cleared on a new day
    std::shared_ptr<IntList> fetchedPassRewardLevel = std::make_shared<IntList>();
    // coins taken from random chests today
    int32_t todayGetCoinFromRandomChest = 0;
    // id of the next big-clear reward row; back to 1 when the row is missing
    int32_t curSuperRewardId = 1;
    // the player has rated the game or sent feedback; a return to the lobby then shows the
    // game-back interstitial instead of the rating window
    bool hasRateUs = false;
    // the rating window has been offered on a return to the lobby today; later returns today show
    // the game-back interstitial; cleared on a new day
    bool todayHasBackToMainUI = false;
    // version of the document, raised by one on every save attempt
    int64_t data_ver = 0;
    // server date of the last login as "yyyyMMdd"
    std::string date = "";
    // the server's login-day count seen at the last check
    int32_t lastLoginDays = 0;
    // server time in seconds when the app last went to the background; 0 once consumed
    int64_t offline_timestamp = 0;
    // the running score of the current game (not an experience value): the puzzle's score reads and
    // writes it
    int32_t exp = 0;
    // the highest level number reached over all games; gates level-based rewards and unlocks
    int32_t level = 1;
    // carried for the server; no client feature reads or changes it
    int32_t level_progress = 0;
    // the best game score, shown in the lobby
    double max_score = 0.0;
    // sum of all increases of the server's credit balance seen by the client
    int32_t acc_credit = 0;
    // coin amount of the document, read by the common facade; no feature changes it
    double coin = 500.0;
    // carried for the server; no client feature reads or changes it
    double acc_coin = 0.0;
    // coin amount as decimal text of an arbitrary-precision integer; carried
    std::string _coin = "0";
    // accumulated coin amount as decimal text; carried
    std::string _acc_coin = "0";
    // uses today per module name; cleared on a new day
    std::shared_ptr<Counters> moduleControlDict = std::make_shared<Counters>();
    // lifetime task counters by task key (PreferencesTaskConst)
    std::shared_ptr<Counters> life = std::make_shared<Counters>();
    // today's task counters by task key
    std::shared_ptr<Counters> daily = std::make_shared<Counters>();
    // per achievement task key, the claimed target values (as decimal text) with their reward
    // record
    std::shared_ptr<TaskClaims> claim_achievements = std::make_shared<TaskClaims>();
    // the same for daily tasks
    std::shared_ptr<TaskClaims> claim_dailytasks = std::make_shared<TaskClaims>();
    // saved net timers by timer id
    std::shared_ptr<std::map<std::string, NetTimerData>> netTimers =
        std::make_shared<std::map<std::string, NetTimerData>>();
    // number of game starts; its parity picks the probability table of the start-up offers
    int32_t gameStartCount = 0;
    // carried for the server; no client feature reads or changes it
    int64_t lastRedeemTitleTime = 0;
    // logins today: 1 at the first login of a day; the raffle is offered at the second
    int32_t loginGameTodayTimes = 0;
    // the raffle rules have been shown once
    bool raffleGuide_Game = false;
    // current Google Play card id; 0 is read as 1
    int32_t googlePlayCardID = 0;
    // accumulated Google Play card value
    float totalGooglePlayCardReward = 0.0f;
    // Google Play cards added today
    int32_t todayGooglePlayCardRewardCount = 0;
    // e-wallet redemptions today, as the redemption screen tests them; reset on a new day; no
    // feature raises it
    int32_t specCoinRedeemTimes = 0;
    // the first e-wallet redemption has been answered by the server
    bool hasRedeemPaypal = false;
    // cash rewards paid today
    int32_t gpCardTodayRewardCount = 0;
    // cash rewards paid in total
    int32_t gpCardRewardCount = 0;
    // ids of the gift cards already redeemed
    std::shared_ptr<IntList> ppCardAlreadyRedeemIds = std::make_shared<IntList>();
    // total count of rewarded videos watched during play, also the "Watch {0} Videos" progress of
    // the card tasks
    int32_t propUseCount = 0;
    // the same count for today; reset on a new day
    int32_t propUseCountInDaily = 0;
    // cash rewards earned in play
    int32_t gpCardGameRewardCount = 0;
    // carried for the server; no client feature reads or changes it
    bool hasRate = false;
    // carried for the server; no client feature reads or changes it
    bool isAgreePrivacyNotice = false;
    // the 7-day sign-in records
    std::shared_ptr<std::vector<FinishSigns>> finishSignsList;
    // current sign-in day, 1 to 7; above 7 the cycle is finished
    int32_t curSignDay = 1;
    // today's sign-in is done; cleared on a new server day
    bool isFinishSignCurDay = false;
    // interstitial adverts shown today, against the daily cap; reset on a new day
    int32_t maxCountInterstitial = 0;
    // day-task progress records of the top bar and the long-term reward; cleared on a new day
    std::shared_ptr<std::vector<DayTaskDate>> dayTaskDateList;
    // index compared with the long-term reward table's size to decide whether that feature is
    // finished; no feature changes it
    int32_t popLongTermRewardIndex = -1;
    // big-gift cash rewards today, tested against the daily cap; reset on a new day; no feature
    // raises it
    int32_t bigGiftGetPayPalCount = 0;
    // big-gift coin rewards today, tested against the same cap; reset on a new day; no feature
    // raises it
    int32_t bigGiftGetCoinCount = 0;
    // rewarded videos watched today; reset on a new day
    int32_t activeDayCount = 0;
    // today has already been counted as an active day
    bool isCurDayAdd = false;
    // number of active days (days with enough rewarded videos)
    int32_t activeDay = 0;
    // a second active-day count kept beside activeDay
    int32_t activeCoinDay = 0;
    // the gift-card window has been opened once
    bool isOpenGpcardWnd = false;
    // carried for the server; no client feature reads or changes it
    BlockType curBlockType = BlockType::Normal;
    // carried for the server; no client feature reads or changes it
    bool hasRandomChest = false;
    // cash reward windows closed without taking the reward since the last one taken; while the cash
    // balance is below a table threshold the chosen reward row moves down by that many rows (to row
    // index 1 at the lowest); cleared when a reward is taken and on a new day
    int32_t gpcardGrade = 0;
    // cash rewards taken from the reward window today, against the daily cap; reset on a new day
    int32_t curDayPPKShowCount = 0;
    // lucky-spin charges, 0 to 5
    int32_t spinHealf = 5;
    // seconds accumulated toward new lucky-spin charges, capped at five refill periods
    int64_t spinAllTime = 150;
    // video spins used today
    int32_t spinVideoRewardMaxCount = 0;
    // big-clear rewards taken today; reset on a new day
    int32_t superCount = 0;
    // free chests available
    int32_t freeRewardCount = 1;
    // seconds accumulated toward the next free chest
    int64_t freeRefreshTime = 0;
    // video chests available; a new player starts with the special-offer
    // table's maximum as it stands when the document is created
    int32_t videoRewardCount = SpecialOfferBoxVOStatic::VideoRewardMaxCount;
    // seconds accumulated toward new video chests
    int64_t videoRefreshTime = 0;
    // the PayPal address has been entered
    bool isInputEmail = false;
    // the PayPal address entered by the player
    std::string paypalEmail = "";
    // the timed-mode payout has been requested
    bool isGetPaypal = false;
    // the timed-mode window has been opened automatically today; cleared on a new day
    bool isOpenModel = false;
    // amount of the requested timed-mode payout
    double newModelPaypalValue = 0.0;
    // the timed cash mode is on for this player when 1; set for new players from the PayPal
    // constants table
    int32_t isOpenThisModel = 0;
    // seconds counted since the timed cash mode began
    int32_t newTime = 0;
    // the timed cash mode is over (set with the payout request)
    bool isOverModel = false;
    // the video task that follows the payout is complete
    bool finishTaskByVideo = false;
    // seconds counted in the video-task phase
    int32_t newVarietyTime = 0;
    // rewarded videos watched in the video-task phase
    int32_t videoVariety = 0;
    // the e-wallet orders
    std::shared_ptr<std::vector<PaypalRedeemData>> paypalRedeemDataList =
        std::make_shared<std::vector<PaypalRedeemData>>();
    // set when an e-wallet redemption is sent; no feature reads it
    bool isRedeem = false;
    // the record of the timed-mode payout
    std::shared_ptr<std::vector<OtherRedeemData>> otherRedeemDataList =
        std::make_shared<std::vector<OtherRedeemData>>();

    static constexpr auto JsonFields = std::tuple{
        BRIXEL_JSON_FIELD(Preferences, configFlag),
        BRIXEL_JSON_FIELD(Preferences, lastQuitTimeStamp),
        BRIXEL_JSON_FIELD(Preferences, gpCardTableName),
        BRIXEL_JSON_FIELD(Preferences, gpCardTodayGetTimes),
        BRIXEL_JSON_FIELD(Preferences, gpCardCurrentLevel),
        BRIXEL_JSON_FIELD(Preferences, gpCardCurrentReward),
        BRIXEL_JSON_FIELD(Preferences, gpCardTotalGetTimes),
        BRIXEL_JSON_FIELD(Preferences, originGpCardCurrentReward),
        BRIXEL_JSON_FIELD(Preferences, hasBackUpOriginGpCard),
        BRIXEL_JSON_FIELD(Preferences, longTermGpCardCurrentReward),
        BRIXEL_JSON_FIELD(Preferences, longTermGpCardCurrentIndex),
        BRIXEL_JSON_FIELD(Preferences, spinCooldown),
        BRIXEL_JSON_FIELD(Preferences, isUnlockSpin),
        BRIXEL_JSON_FIELD(Preferences, hasLevelUpChest),
        BRIXEL_JSON_FIELD(Preferences, isPopPrivacy),
        BRIXEL_JSON_FIELD(Preferences, isAgreePrivacy),
        BRIXEL_JSON_FIELD(Preferences, coinTaskCount),
        BRIXEL_JSON_FIELD(Preferences, dailyLevelChestDict),
        BRIXEL_JSON_FIELD(Preferences, iphoneValue),
        BRIXEL_JSON_FIELD(Preferences, christmasSpinPhoneValue),
        BRIXEL_JSON_FIELD(Preferences, christmasSpinCount),
        BRIXEL_JSON_FIELD(Preferences, christmasSignsList),
        BRIXEL_JSON_FIELD(Preferences, christmasIsSign),
        BRIXEL_JSON_FIELD(Preferences, curchristmasSignDay),
        BRIXEL_JSON_FIELD(Preferences, christmasTaskList),
        BRIXEL_JSON_FIELD(Preferences, propCount),
        BRIXEL_JSON_FIELD(Preferences, useNewDiff),
        BRIXEL_JSON_FIELD(Preferences, diffIndex),
        BRIXEL_JSON_FIELD(Preferences, isStartNewGame),
        BRIXEL_JSON_FIELD(Preferences, levelStartScores),
        BRIXEL_JSON_FIELD(Preferences, loadScores),
        BRIXEL_JSON_FIELD(Preferences, lastLevel),
        BRIXEL_JSON_FIELD(Preferences, curLevel),
        BRIXEL_JSON_FIELD(Preferences, hasPropTutorial),
        BRIXEL_JSON_FIELD(Preferences, goldBlockReward),
        BRIXEL_JSON_FIELD(Preferences, randomChestReward),
        BRIXEL_JSON_FIELD(Preferences, isTipsPushed),
        BRIXEL_JSON_FIELD(Preferences, isFailedPushed),
        BRIXEL_JSON_FIELD(Preferences, curRevivalTimes),
        BRIXEL_JSON_FIELD(Preferences, curPropTimes),
        BRIXEL_JSON_FIELD(Preferences, fetchedPassRewardLevel),
        BRIXEL_JSON_FIELD(Preferences, todayGetCoinFromRandomChest),
        BRIXEL_JSON_FIELD(Preferences, curSuperRewardId),
        BRIXEL_JSON_FIELD(Preferences, hasRateUs),
        BRIXEL_JSON_FIELD(Preferences, todayHasBackToMainUI),
        BRIXEL_JSON_FIELD(Preferences, data_ver),
        BRIXEL_JSON_FIELD(Preferences, date),
        BRIXEL_JSON_FIELD(Preferences, lastLoginDays),
        BRIXEL_JSON_FIELD(Preferences, offline_timestamp),
        BRIXEL_JSON_FIELD(Preferences, exp),
        BRIXEL_JSON_FIELD(Preferences, level),
        BRIXEL_JSON_FIELD(Preferences, level_progress),
        BRIXEL_JSON_FIELD(Preferences, max_score),
        BRIXEL_JSON_FIELD(Preferences, acc_credit),
        BRIXEL_JSON_FIELD(Preferences, coin),
        BRIXEL_JSON_FIELD(Preferences, acc_coin),
        BRIXEL_JSON_FIELD(Preferences, _coin),
        BRIXEL_JSON_FIELD(Preferences, _acc_coin),
        BRIXEL_JSON_FIELD(Preferences, moduleControlDict),
        BRIXEL_JSON_FIELD(Preferences, life),
        BRIXEL_JSON_FIELD(Preferences, daily),
        BRIXEL_JSON_FIELD(Preferences, claim_achievements),
        BRIXEL_JSON_FIELD(Preferences, claim_dailytasks),
        BRIXEL_JSON_FIELD(Preferences, netTimers),
        BRIXEL_JSON_FIELD(Preferences, gameStartCount),
        BRIXEL_JSON_FIELD(Preferences, lastRedeemTitleTime),
        BRIXEL_JSON_FIELD(Preferences, loginGameTodayTimes),
        BRIXEL_JSON_FIELD(Preferences, raffleGuide_Game),
        BRIXEL_JSON_FIELD(Preferences, googlePlayCardID),
        BRIXEL_JSON_FIELD(Preferences, totalGooglePlayCardReward),
        BRIXEL_JSON_FIELD(Preferences, todayGooglePlayCardRewardCount),
        BRIXEL_JSON_FIELD(Preferences, specCoinRedeemTimes),
        BRIXEL_JSON_FIELD(Preferences, hasRedeemPaypal),
        BRIXEL_JSON_FIELD(Preferences, gpCardTodayRewardCount),
        BRIXEL_JSON_FIELD(Preferences, gpCardRewardCount),
        BRIXEL_JSON_FIELD(Preferences, ppCardAlreadyRedeemIds),
        BRIXEL_JSON_FIELD(Preferences, propUseCount),
        BRIXEL_JSON_FIELD(Preferences, propUseCountInDaily),
        BRIXEL_JSON_FIELD(Preferences, gpCardGameRewardCount),
        BRIXEL_JSON_FIELD(Preferences, hasRate),
        BRIXEL_JSON_FIELD(Preferences, isAgreePrivacyNotice),
        BRIXEL_JSON_FIELD(Preferences, finishSignsList),
        BRIXEL_JSON_FIELD(Preferences, curSignDay),
        BRIXEL_JSON_FIELD(Preferences, isFinishSignCurDay),
        BRIXEL_JSON_FIELD(Preferences, maxCountInterstitial),
        BRIXEL_JSON_FIELD(Preferences, dayTaskDateList),
        BRIXEL_JSON_FIELD(Preferences, popLongTermRewardIndex),
        BRIXEL_JSON_FIELD(Preferences, bigGiftGetPayPalCount),
        BRIXEL_JSON_FIELD(Preferences, bigGiftGetCoinCount),
        BRIXEL_JSON_FIELD(Preferences, activeDayCount),
        BRIXEL_JSON_FIELD(Preferences, isCurDayAdd),
        BRIXEL_JSON_FIELD(Preferences, activeDay),
        BRIXEL_JSON_FIELD(Preferences, activeCoinDay),
        BRIXEL_JSON_FIELD(Preferences, isOpenGpcardWnd),
        BRIXEL_JSON_FIELD(Preferences, curBlockType),
        BRIXEL_JSON_FIELD(Preferences, hasRandomChest),
        BRIXEL_JSON_FIELD(Preferences, gpcardGrade),
        BRIXEL_JSON_FIELD(Preferences, curDayPPKShowCount),
        BRIXEL_JSON_FIELD(Preferences, spinHealf),
        BRIXEL_JSON_FIELD(Preferences, spinAllTime),
        BRIXEL_JSON_FIELD(Preferences, spinVideoRewardMaxCount),
        BRIXEL_JSON_FIELD(Preferences, superCount),
        BRIXEL_JSON_FIELD(Preferences, freeRewardCount),
        BRIXEL_JSON_FIELD(Preferences, freeRefreshTime),
        BRIXEL_JSON_FIELD(Preferences, videoRewardCount),
        BRIXEL_JSON_FIELD(Preferences, videoRefreshTime),
        BRIXEL_JSON_FIELD(Preferences, isInputEmail),
        BRIXEL_JSON_FIELD(Preferences, paypalEmail),
        BRIXEL_JSON_FIELD(Preferences, isGetPaypal),
        BRIXEL_JSON_FIELD(Preferences, isOpenModel),
        BRIXEL_JSON_FIELD(Preferences, newModelPaypalValue),
        BRIXEL_JSON_FIELD(Preferences, isOpenThisModel),
        BRIXEL_JSON_FIELD(Preferences, newTime),
        BRIXEL_JSON_FIELD(Preferences, isOverModel),
        BRIXEL_JSON_FIELD(Preferences, finishTaskByVideo),
        BRIXEL_JSON_FIELD(Preferences, newVarietyTime),
        BRIXEL_JSON_FIELD(Preferences, videoVariety),
        BRIXEL_JSON_FIELD(Preferences, paypalRedeemDataList),
        BRIXEL_JSON_FIELD(Preferences, isRedeem),
        BRIXEL_JSON_FIELD(Preferences, otherRedeemDataList),
    };
};

}  // namespace ProjectApp::Data
