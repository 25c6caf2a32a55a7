#pragma once

// The fields of the player's preferences document, in the order the server
// stores them. Every form of a field expands from this one list: the
// document's members with their defaults (Preferences.h), its JSON codec
// field list, and the manager's descriptors, mirrors and message keys
// (PreferencesField.h). A field added here is in all of them.
//
//   SCALAR(type, name, default)
//   COLLECTION(element type, name, default, createsWhenNull)
//
// A scalar is stored by value and has a property on the preferences manager.
// A collection is held as a shared object (default: its initial object, or
// nullptr), so the manager can hand out and queue the document's own object;
// createsWhenNull says whether its getter replaces a null one by an empty one
// (propCount and curPropTimes are read as they are). The saved board
// lastLevel is a scalar: a new board object is a change of the field.
#define PROJECTAPP_PREFERENCES_FIELDS(SCALAR, COLLECTION)                                          \
    /* which variant of the paired reward tables the features use: true selects the */             \
    /* variant-1 tables (RandomChest1, PassCoin1, PassNewCoin1, CoinTask1, LongDayReward1, */      \
    /* SuperReward1, SuperNew1), false the variant-2 tables; recomputed at the first game */       \
    /* start of a new day: true when the credit balance is below 20000 */                          \
    SCALAR(bool, configFlag, true)                                                                 \
    /* server time in seconds of the last game start; a later game start on another */             \
    /* calendar day counts as a new day for the money features; 0 means never */                   \
    SCALAR(int64_t, lastQuitTimeStamp, 0)                                                          \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(std::optional<std::string>, gpCardTableName, std::nullopt)                              \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(int32_t, gpCardTodayGetTimes, 0)                                                        \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(int32_t, gpCardCurrentLevel, 0)                                                         \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(float, gpCardCurrentReward, 0.0f)                                                       \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(int32_t, gpCardTotalGetTimes, 0)                                                        \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(float, originGpCardCurrentReward, 0.0f)                                                 \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(bool, hasBackUpOriginGpCard, false)                                                     \
    /* gift-card value accumulated from the long-term reward */                                    \
    SCALAR(float, longTermGpCardCurrentReward, 0.0f)                                               \
    /* index of the current row of the long-term reward table; raised by one after each */         \
    /* fetched reward */                                                                           \
    SCALAR(int32_t, longTermGpCardCurrentIndex, 0)                                                 \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(int64_t, spinCooldown, 0)                                                               \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(bool, isUnlockSpin, false)                                                              \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(bool, hasLevelUpChest, false)                                                           \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(bool, isPopPrivacy, false)                                                              \
    /* the player has agreed to the privacy notice of the card shop */                             \
    SCALAR(bool, isAgreePrivacy, true)                                                             \
    /* progress count per combo daily task, one entry per task of the coin-task table */           \
    COLLECTION(IntList, coinTaskCount, std::make_shared<IntList>(), true)                          \
    /* carried for the server; no client feature reads or changes it */                            \
    COLLECTION(ChestFlags, dailyLevelChestDict, std::make_shared<ChestFlags>(), true)              \
    /* seasonal-event phone points, kept between 0 and 100; 100 allows the prize to be */          \
    /* claimed */                                                                                  \
    SCALAR(float, iphoneValue, 0.0f)                                                               \
    /* phone points won from the seasonal-event spin */                                            \
    SCALAR(float, christmasSpinPhoneValue, 0.0f)                                                   \
    /* seasonal-event spins used; reset with the event's daily state */                            \
    SCALAR(int32_t, christmasSpinCount, 0)                                                         \
    /* seasonal-event sign-in days */                                                              \
    COLLECTION(std::vector<ChristmasSigns>, christmasSignsList, nullptr, true)                     \
    /* today's seasonal-event sign-in is done */                                                   \
    SCALAR(bool, christmasIsSign, false)                                                           \
    /* index of the next seasonal-event sign-in day */                                             \
    SCALAR(int32_t, curchristmasSignDay, 0)                                                        \
    /* seasonal-event task states */                                                               \
    COLLECTION(std::vector<ChristmasTaskDate>, christmasTaskList, nullptr, true)                   \
    /* props owned, one count per prop in the puzzle's prop order */                               \
    COLLECTION(IntList, propCount, std::make_shared<IntList>(IntList{1, 1, 1, 1}), false)          \
    /* the level difficulty comes from the difficulty sequence NewDiffConfig (true: a new */       \
    /* game starts with it) rather than NormalDiffConfig; turned false when that sequence */       \
    /* is used up and on a revival */                                                              \
    SCALAR(bool, useNewDiff, true)                                                                 \
    /* position in the current difficulty sequence: 0 for a new game, raised by one per */         \
    /* level passed */                                                                             \
    SCALAR(int32_t, diffIndex, 0)                                                                  \
    /* the next entry into play starts a new game instead of restoring lastLevel; set at */        \
    /* game over */                                                                                \
    SCALAR(bool, isStartNewGame, true)                                                             \
    /* score at the start of the current level, restored on revival */                             \
    SCALAR(int32_t, levelStartScores, 0)                                                           \
    /* score saved together with the board, restored with it */                                    \
    SCALAR(int32_t, loadScores, 0)                                                                 \
    /* the saved board of the level in progress */                                                 \
    SCALAR(std::shared_ptr<LevelData>, lastLevel, nullptr)                                         \
    /* level number within the current game: 1 for a new game, raised by one per level */          \
    /* passed */                                                                                   \
    SCALAR(int32_t, curLevel, 1)                                                                   \
    /* the prop help has been shown and closed */                                                  \
    SCALAR(bool, hasPropTutorial, false)                                                           \
    /* coins earned from gold blocks today; gold blocks are generated only while it is */          \
    /* below the daily cap; cleared on a new day */                                                \
    SCALAR(int32_t, goldBlockReward, 0)                                                            \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(int32_t, randomChestReward, 0)                                                          \
    /* in this level the prop offer has been shown in its tips case; cleared at level entry */     \
    SCALAR(bool, isTipsPushed, false)                                                              \
    /* in this level the prop offer has been shown in its failure case; cleared at level */        \
    /* entry */                                                                                    \
    SCALAR(bool, isFailedPushed, false)                                                            \
    /* revivals used in the current game, capped by the table limit */                             \
    SCALAR(int32_t, curRevivalTimes, 0)                                                            \
    /* props used in the current game, one count per prop, capped per prop by the table */         \
    /* limit */                                                                                    \
    COLLECTION(IntList, curPropTimes, std::make_shared<IntList>(IntList{0, 0, 0, 0}), false)       \
    /* levels whose pass-coin reward has been taken today; cleared on a new day */                 \
    COLLECTION(IntList, fetchedPassRewardLevel, std::make_shared<IntList>(), true)                 \
    /* coins taken from random chests today */                                                     \
    SCALAR(int32_t, todayGetCoinFromRandomChest, 0)                                                \
    /* id of the next big-clear reward row; back to 1 when the row is missing */                   \
    SCALAR(int32_t, curSuperRewardId, 1)                                                           \
    /* the player has rated the game or sent feedback; a return to the lobby then shows the */     \
    /* game-back interstitial instead of the rating window */                                      \
    SCALAR(bool, hasRateUs, false)                                                                 \
    /* the rating window has been offered on a return to the lobby today; later returns */         \
    /* today show the game-back interstitial; cleared on a new day */                              \
    SCALAR(bool, todayHasBackToMainUI, false)                                                      \
    /* version of the document, raised by one on every save attempt */                             \
    SCALAR(int64_t, data_ver, 0)                                                                   \
    /* server date of the last login as "yyyyMMdd" */                                              \
    SCALAR(std::string, date, "")                                                                  \
    /* the server's login-day count seen at the last check */                                      \
    SCALAR(int32_t, lastLoginDays, 0)                                                              \
    /* server time in seconds when the app last went to the background; 0 once consumed */         \
    SCALAR(int64_t, offline_timestamp, 0)                                                          \
    /* the running score of the current game (not an experience value): the puzzle's score */      \
    /* reads and writes it */                                                                      \
    SCALAR(int32_t, exp, 0)                                                                        \
    /* the highest level number reached over all games; gates level-based rewards and */           \
    /* unlocks */                                                                                  \
    SCALAR(int32_t, level, 1)                                                                      \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(int32_t, level_progress, 0)                                                             \
    /* the best game score, shown in the lobby */                                                  \
    SCALAR(double, max_score, 0.0)                                                                 \
    /* sum of all increases of the server's credit balance seen by the client */                   \
    SCALAR(int32_t, acc_credit, 0)                                                                 \
    /* coin amount of the document, read by the common facade; no feature changes it */            \
    SCALAR(double, coin, 500.0)                                                                    \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(double, acc_coin, 0.0)                                                                  \
    /* coin amount as decimal text of an arbitrary-precision integer; carried */                   \
    SCALAR(std::string, _coin, "0")                                                                \
    /* accumulated coin amount as decimal text; carried */                                         \
    SCALAR(std::string, _acc_coin, "0")                                                            \
    /* uses today per module name; cleared on a new day */                                         \
    COLLECTION(Counters, moduleControlDict, std::make_shared<Counters>(), true)                    \
    /* lifetime task counters by task key (PreferencesTaskConst) */                                \
    COLLECTION(Counters, life, std::make_shared<Counters>(), true)                                 \
    /* today's task counters by task key */                                                        \
    COLLECTION(Counters, daily, std::make_shared<Counters>(), true)                                \
    /* per achievement task key, the claimed target values (as decimal text) with their */         \
    /* reward record */                                                                            \
    COLLECTION(TaskClaims, claim_achievements, std::make_shared<TaskClaims>(), true)               \
    /* the same for daily tasks */                                                                 \
    COLLECTION(TaskClaims, claim_dailytasks, std::make_shared<TaskClaims>(), true)                 \
    /* saved net timers by timer id */                                                             \
    COLLECTION(NetTimerMap, netTimers, std::make_shared<NetTimerMap>(), true)                      \
    /* number of game starts; its parity picks the probability table of the start-up offers */     \
    SCALAR(int32_t, gameStartCount, 0)                                                             \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(int64_t, lastRedeemTitleTime, 0)                                                        \
    /* logins today: 1 at the first login of a day; the raffle is offered at the second */         \
    SCALAR(int32_t, loginGameTodayTimes, 0)                                                        \
    /* the raffle rules have been shown once */                                                    \
    SCALAR(bool, raffleGuide_Game, false)                                                          \
    /* current Google Play card id; 0 is read as 1 */                                              \
    SCALAR(int32_t, googlePlayCardID, 0)                                                           \
    /* accumulated Google Play card value */                                                       \
    SCALAR(float, totalGooglePlayCardReward, 0.0f)                                                 \
    /* Google Play cards added today */                                                            \
    SCALAR(int32_t, todayGooglePlayCardRewardCount, 0)                                             \
    /* e-wallet redemptions today, as the redemption screen tests them; reset on a new day; */     \
    /* no feature raises it */                                                                     \
    SCALAR(int32_t, specCoinRedeemTimes, 0)                                                        \
    /* the first e-wallet redemption has been answered by the server */                            \
    SCALAR(bool, hasRedeemPaypal, false)                                                           \
    /* cash rewards paid today */                                                                  \
    SCALAR(int32_t, gpCardTodayRewardCount, 0)                                                     \
    /* cash rewards paid in total */                                                               \
    SCALAR(int32_t, gpCardRewardCount, 0)                                                          \
    /* ids of the gift cards already redeemed */                                                   \
    COLLECTION(IntList, ppCardAlreadyRedeemIds, std::make_shared<IntList>(), true)                 \
    /* total count of rewarded videos watched during play, also the "Watch {0} Videos" */          \
    /* progress of the card tasks */                                                               \
    SCALAR(int32_t, propUseCount, 0)                                                               \
    /* the same count for today; reset on a new day */                                             \
    SCALAR(int32_t, propUseCountInDaily, 0)                                                        \
    /* cash rewards earned in play */                                                              \
    SCALAR(int32_t, gpCardGameRewardCount, 0)                                                      \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(bool, hasRate, false)                                                                   \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(bool, isAgreePrivacyNotice, false)                                                      \
    /* the 7-day sign-in records */                                                                \
    COLLECTION(std::vector<FinishSigns>, finishSignsList, nullptr, true)                           \
    /* current sign-in day, 1 to 7; above 7 the cycle is finished */                               \
    SCALAR(int32_t, curSignDay, 1)                                                                 \
    /* today's sign-in is done; cleared on a new server day */                                     \
    SCALAR(bool, isFinishSignCurDay, false)                                                        \
    /* interstitial adverts shown today, against the daily cap; reset on a new day */              \
    SCALAR(int32_t, maxCountInterstitial, 0)                                                       \
    /* day-task progress records of the top bar and the long-term reward; cleared on a new */      \
    /* day */                                                                                      \
    COLLECTION(std::vector<DayTaskDate>, dayTaskDateList, nullptr, true)                           \
    /* index compared with the long-term reward table's size to decide whether that feature */     \
    /* is finished; no feature changes it */                                                       \
    SCALAR(int32_t, popLongTermRewardIndex, -1)                                                    \
    /* big-gift cash rewards today, tested against the daily cap; reset on a new day; no */        \
    /* feature raises it */                                                                        \
    SCALAR(int32_t, bigGiftGetPayPalCount, 0)                                                      \
    /* big-gift coin rewards today, tested against the same cap; reset on a new day; no */         \
    /* feature raises it */                                                                        \
    SCALAR(int32_t, bigGiftGetCoinCount, 0)                                                        \
    /* rewarded videos watched today; reset on a new day */                                        \
    SCALAR(int32_t, activeDayCount, 0)                                                             \
    /* today has already been counted as an active day */                                          \
    SCALAR(bool, isCurDayAdd, false)                                                               \
    /* number of active days (days with enough rewarded videos) */                                 \
    SCALAR(int32_t, activeDay, 0)                                                                  \
    /* a second active-day count kept beside activeDay */                                          \
    SCALAR(int32_t, activeCoinDay, 0)                                                              \
    /* the gift-card window has been opened once */                                                \
    SCALAR(bool, isOpenGpcardWnd, false)                                                           \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(BlockType, curBlockType, BlockType::Normal)                                             \
    /* carried for the server; no client feature reads or changes it */                            \
    SCALAR(bool, hasRandomChest, false)                                                            \
    /* cash reward windows closed without taking the reward since the last one taken; while */     \
    /* the cash balance is below a table threshold the chosen reward row moves down by that */     \
    /* many rows (to row index 1 at the lowest); cleared when a reward is taken and on a */        \
    /* new day */                                                                                  \
    SCALAR(int32_t, gpcardGrade, 0)                                                                \
    /* cash rewards taken from the reward window today, against the daily cap; reset on a */       \
    /* new day */                                                                                  \
    SCALAR(int32_t, curDayPPKShowCount, 0)                                                         \
    /* lucky-spin charges, 0 to 5 */                                                               \
    SCALAR(int32_t, spinHealf, 5)                                                                  \
    /* seconds accumulated toward new lucky-spin charges, capped at five refill periods */         \
    SCALAR(int64_t, spinAllTime, 150)                                                              \
    /* video spins used today */                                                                   \
    SCALAR(int32_t, spinVideoRewardMaxCount, 0)                                                    \
    /* big-clear rewards taken today; reset on a new day */                                        \
    SCALAR(int32_t, superCount, 0)                                                                 \
    /* free chests available */                                                                    \
    SCALAR(int32_t, freeRewardCount, 1)                                                            \
    /* seconds accumulated toward the next free chest */                                           \
    SCALAR(int64_t, freeRefreshTime, 0)                                                            \
    /* video chests available; a new player starts with the special-offer table's maximum */       \
    /* as it stands when the document is created */                                                \
    SCALAR(int32_t, videoRewardCount, SpecialOfferBoxVOStatic::VideoRewardMaxCount)                \
    /* seconds accumulated toward new video chests */                                              \
    SCALAR(int64_t, videoRefreshTime, 0)                                                           \
    /* the PayPal address has been entered */                                                      \
    SCALAR(bool, isInputEmail, false)                                                              \
    /* the PayPal address entered by the player */                                                 \
    SCALAR(std::string, paypalEmail, "")                                                           \
    /* the timed-mode payout has been requested */                                                 \
    SCALAR(bool, isGetPaypal, false)                                                               \
    /* the timed-mode window has been opened automatically today; cleared on a new day */          \
    SCALAR(bool, isOpenModel, false)                                                               \
    /* amount of the requested timed-mode payout */                                                \
    SCALAR(double, newModelPaypalValue, 0.0)                                                       \
    /* the timed cash mode is on for this player when 1; set for new players from the */           \
    /* PayPal constants table */                                                                   \
    SCALAR(int32_t, isOpenThisModel, 0)                                                            \
    /* seconds counted since the timed cash mode began */                                          \
    SCALAR(int32_t, newTime, 0)                                                                    \
    /* the timed cash mode is over (set with the payout request) */                                \
    SCALAR(bool, isOverModel, false)                                                               \
    /* the video task that follows the payout is complete */                                       \
    SCALAR(bool, finishTaskByVideo, false)                                                         \
    /* seconds counted in the video-task phase */                                                  \
    SCALAR(int32_t, newVarietyTime, 0)                                                             \
    /* rewarded videos watched in the video-task phase */                                          \
    SCALAR(int32_t, videoVariety, 0)                                                               \
    /* the e-wallet orders */                                                                      \
    COLLECTION(PaypalRedeemList, paypalRedeemDataList, std::make_shared<PaypalRedeemList>(), true) \
    /* set when an e-wallet redemption is sent; no feature reads it */                             \
    SCALAR(bool, isRedeem, false)                                                                  \
    /* the record of the timed-mode payout */                                                      \
    COLLECTION(OtherRedeemList, otherRedeemDataList, std::make_shared<OtherRedeemList>(), true)
