/*
 * Holds the saved player document to its exact JSON form, both written and read back. Two fixed
 * texts anchor the tests: DefaultText for a document with nothing set, and PopulatedTemplate,
 * which PopulatedText completes to match the object built by Populated. A change to a field's
 * name, position or type therefore has to be made in both texts and in Populated together.
 * DifferingMembers compares documents as trees and names the members that differ. The later tests
 * feed missing, null and malformed members and check the values read along with the warnings
 * logged.
 */
#include "data/player/Preferences.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/JsonErrorCases.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/player/TaskReward.h"
#include "data/tables/SpecialOfferBoxVOStatic.h"
#include "util/json/SerializeUtil.h"
#include "util/text/TextFormat.h"

using ProjectApp::Data::BlockType;
using ProjectApp::Data::GameData;
using ProjectApp::Data::LevelData;
using ProjectApp::Data::Preferences;
using ProjectApp::Data::TaskReward;
using QuorelCore::Json;
using QuorelCore::JsonError;
using QuorelCore::SerializeUtil;

namespace {

namespace Data = ProjectApp::Data;

// The document with no fields: every field at its documented default.
constexpr const char* DefaultText =
    R"({"configFlag":true,"lastQuitTimeStamp":0,"gpCardTableName":null,"gpCardTodayGetTimes":0,)"
    R"("gpCardCurrentLevel":0,"gpCardCurrentReward":0.0,"gpCardTotalGetTimes":0,)"
    R"("originGpCardCurrentReward":0.0,"hasBackUpOriginGpCard":false,"longTermGpCardCurrentReward":0.0,)"
    R"("longTermGpCardCurrentIndex":0,"spinCooldown":0,"isUnlockSpin":false,"hasLevelUpChest":false,)"
    R"("isPopPrivacy":false,"isAgreePrivacy":true,"coinTaskCount":[],"dailyLevelChestDict":{},)"
    R"("iphoneValue":0.0,"christmasSpinPhoneValue":0.0,"christmasSpinCount":0,)"
    R"("christmasSignsList":null,"christmasIsSign":false,"curchristmasSignDay":0,)"
    R"("christmasTaskList":null,"propCount":[1,1,1,1],"useNewDiff":true,"diffIndex":0,)"
    R"("isStartNewGame":true,"levelStartScores":0,"loadScores":0,"lastLevel":null,)"
    R"("curLevel":1,"hasPropTutorial":false,"goldBlockReward":0,"randomChestReward":0,)"
    R"("isTipsPushed":false,"isFailedPushed":false,"curRevivalTimes":0,"curPropTimes":[0,0,0,0],)"
    R"("fetchedPassRewardLevel":[],"todayGetCoinFromRandomChest":0,"curSuperRewardId":1,)"
    R"("hasRateUs":false,"todayHasBackToMainUI":false,"data_ver":0,"date":"","lastLoginDays":0,)"
    R"("offline_timestamp":0,"exp":0,"level":1,"level_progress":0,"max_score":0.0,)"
    R"("acc_credit":0,"coin":500.0,"acc_coin":0.0,"_coin":"0","_acc_coin":"0",)"
    R"("moduleControlDict":{},"life":{},"daily":{},"claim_achievements":{},"claim_dailytasks":{},)"
    R"("netTimers":{},"gameStartCount":0,"lastRedeemTitleTime":0,"loginGameTodayTimes":0,)"
    R"("raffleGuide_Game":false,"googlePlayCardID":0,"totalGooglePlayCardReward":0.0,)"
    R"("todayGooglePlayCardRewardCount":0,"specCoinRedeemTimes":0,"hasRedeemPaypal":false,)"
    R"("gpCardTodayRewardCount":0,"gpCardRewardCount":0,"ppCardAlreadyRedeemIds":[],)"
    R"("propUseCount":0,"propUseCountInDaily":0,"gpCardGameRewardCount":0,"hasRate":false,)"
    R"("isAgreePrivacyNotice":false,"finishSignsList":null,"curSignDay":1,"isFinishSignCurDay":false,)"
    R"("maxCountInterstitial":0,"dayTaskDateList":null,"popLongTermRewardIndex":-1,)"
    R"("bigGiftGetPayPalCount":0,"bigGiftGetCoinCount":0,"activeDayCount":0,"isCurDayAdd":false,)"
    R"("activeDay":0,"activeCoinDay":0,"isOpenGpcardWnd":false,"curBlockType":0,)"
    R"("hasRandomChest":false,"gpcardGrade":0,"curDayPPKShowCount":0,"spinHealf":5,)"
    R"("spinAllTime":150,"spinVideoRewardMaxCount":0,"superCount":0,"freeRewardCount":1,)"
    R"("freeRefreshTime":0,"videoRewardCount":10,"videoRefreshTime":0,"isInputEmail":false,)"
    R"("paypalEmail":"","isGetPaypal":false,"isOpenModel":false,"newModelPaypalValue":0.0,)"
    R"("isOpenThisModel":0,"newTime":0,"isOverModel":false,"finishTaskByVideo":false,)"
    R"("newVarietyTime":0,"videoVariety":0,"paypalRedeemDataList":[],"isRedeem":false,)"
    R"("otherRedeemDataList":[]})";

// Populated(), with the larger members standing as @NAME@ (expanded below).
constexpr const char* PopulatedTemplate =
    R"({"configFlag":false,"lastQuitTimeStamp":5000000002,"gpCardTableName":"s3",)"
    R"("gpCardTodayGetTimes":1004,"gpCardCurrentLevel":1005,"gpCardCurrentReward":6.25,)"
    R"("gpCardTotalGetTimes":1007,"originGpCardCurrentReward":8.25,"hasBackUpOriginGpCard":true,)"
    R"("longTermGpCardCurrentReward":10.25,"longTermGpCardCurrentIndex":1011,"spinCooldown":5000000012,)"
    R"("isUnlockSpin":true,"hasLevelUpChest":true,"isPopPrivacy":true,"isAgreePrivacy":false,)"
    R"("coinTaskCount":[17,-17],"dailyLevelChestDict":{"7":true,"12":false},"iphoneValue":19.25,)"
    R"("christmasSpinPhoneValue":20.25,"christmasSpinCount":1021,"christmasSignsList":@CHRISTMASSIGNS@,)"
    R"("christmasIsSign":true,"curchristmasSignDay":1024,"christmasTaskList":@CHRISTMASTASKDATE@,)"
    R"("propCount":[3,0,2],"useNewDiff":false,"diffIndex":1028,"isStartNewGame":false,)"
    R"("levelStartScores":1030,"loadScores":1031,"lastLevel":@BOARD@,"curLevel":1033,)"
    R"("hasPropTutorial":true,"goldBlockReward":1035,"randomChestReward":1036,)"
    R"("isTipsPushed":true,"isFailedPushed":true,"curRevivalTimes":1039,"curPropTimes":[1,2,3,4,5],)"
    R"("fetchedPassRewardLevel":[41,-41],"todayGetCoinFromRandomChest":1042,"curSuperRewardId":1043,)"
    R"("hasRateUs":true,"todayHasBackToMainUI":true,"data_ver":5000000046,"date":"s47",)"
    R"("lastLoginDays":1048,"offline_timestamp":5000000049,"exp":1050,"level":1051,)"
    R"("level_progress":1052,"max_score":53.5,"acc_credit":1054,"coin":55.5,"acc_coin":56.5,)"
    R"("_coin":"123456789012345678901234567890","_acc_coin":"-98765432109876543210",)"
    R"("moduleControlDict":{"Have_N_share":-59,"Watch_N_videos":59},"life":{"Have_N_share":-60,"Watch_N_videos":60},)"
    R"("daily":{"Have_N_share":-61,"Watch_N_videos":61},"claim_achievements":{"Watch_N_videos":{"62":{"c":1,"get":620}}},)"
    R"("claim_dailytasks":{"Watch_N_videos":{"63":{"c":1,"get":630}}},"netTimers":@TIMERS@,)"
    R"("gameStartCount":1065,"lastRedeemTitleTime":5000000066,"loginGameTodayTimes":1067,)"
    R"("raffleGuide_Game":true,"googlePlayCardID":1069,"totalGooglePlayCardReward":70.25,)"
    R"("todayGooglePlayCardRewardCount":1071,"specCoinRedeemTimes":1072,"hasRedeemPaypal":true,)"
    R"("gpCardTodayRewardCount":1074,"gpCardRewardCount":1075,"ppCardAlreadyRedeemIds":[76,-76],)"
    R"("propUseCount":1077,"propUseCountInDaily":1078,"gpCardGameRewardCount":1079,)"
    R"("hasRate":true,"isAgreePrivacyNotice":true,"finishSignsList":@FINISHSIGNS@,)"
    R"("curSignDay":1083,"isFinishSignCurDay":true,"maxCountInterstitial":1085,)"
    R"("dayTaskDateList":@DAYTASKDATE@,"popLongTermRewardIndex":1087,"bigGiftGetPayPalCount":1088,)"
    R"("bigGiftGetCoinCount":1089,"activeDayCount":1090,"isCurDayAdd":true,"activeDay":1092,)"
    R"("activeCoinDay":1093,"isOpenGpcardWnd":true,"curBlockType":3,"hasRandomChest":true,)"
    R"("gpcardGrade":1097,"curDayPPKShowCount":1098,"spinHealf":1099,"spinAllTime":5000000100,)"
    R"("spinVideoRewardMaxCount":1101,"superCount":1102,"freeRewardCount":1103,)"
    R"("freeRefreshTime":5000000104,"videoRewardCount":1105,"videoRefreshTime":5000000106,)"
    R"("isInputEmail":true,"paypalEmail":"s108","isGetPaypal":true,"isOpenModel":true,)"
    R"("newModelPaypalValue":111.5,"isOpenThisModel":1112,"newTime":1113,"isOverModel":true,)"
    R"("finishTaskByVideo":true,"newVarietyTime":1116,"videoVariety":1117,"paypalRedeemDataList":@PAYPALREDEEMDATA@,)"
    R"("isRedeem":true,"otherRedeemDataList":@OTHERREDEEMDATA@})";

// A board whose every cell tells where it is: colour x * 10 + y.
std::shared_ptr<LevelData> Board() {
    // Both grids are filled by formula so that Grid can produce the same numbers as text without
    // reading this object. The two formulas must change together.
    auto board = std::make_shared<LevelData>();
    for (std::size_t x = 0; x < LevelData::Size; ++x) {
        for (std::size_t y = 0; y < LevelData::Size; ++y) {
            // The largest value is 9 * 10 + 9 = 99, which fits the byte the cell is cast to.
            // Swapped axes would show: [2][5] holds 25, while [5][2] holds 52.
            board->blockColors[x][y] = static_cast<uint8_t>(x * 10 + y);
            // The remainder keeps the type between 0 and 3. The factor 2 makes the axes unequal:
            // [1][0] gives 1, [0][1] gives 2, and [1][1] gives 3, the value that BlockType::PPK is
            // saved as.
            board->blockTypes[x][y] = static_cast<BlockType>((x + 2 * y) % 4);
        }
    }
    return board;
}

// Writes the ten by ten text of one grid, x as the outer array and y as the inner one, without
// spaces because the result is compared character by character. True gives the colour formula of
// Board, false its type formula.
std::string Grid(bool colours) {
    std::string text = "[";
    for (std::size_t x = 0; x < 10; ++x) {
        // The comma goes before each row except the first, and likewise before each cell below, so
        // no trailing comma is left to trim.
        text += x ? ",[" : "[";
        for (std::size_t y = 0; y < 10; ++y) {
            text += y ? "," : "";
            text += QuorelCore::TextFormat::Of("{0}", colours ? x * 10 + y : (x + 2 * y) % 4);
        }
        text += "]";
    }
    return text + "]";
}

// The expected text of Board(), with the colours ahead of the types, as the writer puts them out.
std::string BoardText() {
    return R"({"blockColors":)" + Grid(true) + R"(,"blockTypes":)" + Grid(false) + "}";
}

// The document holds its collections by shared pointer, so a null list and an empty list are
// different states. These helpers wrap a literal in a fresh pointer, which keeps two populated
// documents from sharing a list.
std::shared_ptr<Preferences::IntList> Ints(Preferences::IntList values) {
    return std::make_shared<Preferences::IntList>(std::move(values));
}

std::shared_ptr<Preferences::Counters> Counts(Preferences::Counters values) {
    return std::make_shared<Preferences::Counters>(std::move(values));
}

// Builds one claim whose numbers all follow from the target. Claims(62) becomes
// {"Watch_N_videos":{"62":{"c":1,"get":620}}}, so the two claim fields, given 62 and 63, cannot be
// mistaken for one another.
std::shared_ptr<Preferences::TaskClaims> Claims(int32_t target) {
    auto claims = std::make_shared<Preferences::TaskClaims>();
    (*claims)["Watch_N_videos"][QuorelCore::TextFormat::Of("{0}", target)] =
        TaskReward(1, target * 10);
    return claims;
}

// Two timers that cover both shapes of the payload: the first carries callback data, the second
// leaves the pointer null. The id repeats the map key, since the saved form holds it in both
// places.
std::shared_ptr<std::map<std::string, Data::NetTimerData>> Timers() {
    auto timers = std::make_shared<std::map<std::string, Data::NetTimerData>>();
    Data::NetTimerData& first = (*timers)["NetTimer1_20240102030405"];
    first.id = "NetTimer1_20240102030405";
    first.isLocal = true;
    first.startTimeStamp = 1704164645;
    first.timeout = 60;
    first.elapsed = 15;
    first.data = std::make_shared<ProjectApp::Protocol::TimerCallBackData>();
    first.data->tag = "chest";
    // The payload is free-form JSON, here an object with an array of mixed types, so the test
    // shows that nested content passes through untouched.
    first.data->data.Set(Json::parse(R"({"n":[1,"two"]})"));
    Data::NetTimerData& second = (*timers)["NetTimer2_20240102030406"];
    second.id = "NetTimer2_20240102030406";
    // Only the id and this flag are set on the second timer. Its other members show the defaults
    // in TimersText, including "data":null.
    second.outlineRun = true;
    return timers;
}

// The expected text of Timers(). The entries stand in key order, which is how std::map iterates,
// and not in order of insertion.
constexpr const char* TimersText =
    R"({"NetTimer1_20240102030405":{"id":"NetTimer1_20240102030405","isLocal":true,)"
    R"("outlineRun":false,"startTimeStamp":1704164645,"timeout":60,"elapsed":15,)"
    R"("data":{"tag":"chest","data":{"n":[1,"two"]}}},)"
    R"("NetTimer2_20240102030406":{"id":"NetTimer2_20240102030406","isLocal":false,)"
    R"("outlineRun":true,"startTimeStamp":0,"timeout":0,"elapsed":0,"data":null}})";

// The list builders below fill their records by position, so the values follow the member order of
// each record type. Reordering those members would change what these literals mean.
std::shared_ptr<std::vector<Data::ChristmasSigns>> ListChristmasSigns() {
    return std::make_shared<std::vector<Data::ChristmasSigns>>(
        std::vector<Data::ChristmasSigns>{{1, true}, {2, false}});
}

std::shared_ptr<std::vector<Data::ChristmasTaskDate>> ListChristmasTaskDate() {
    return std::make_shared<std::vector<Data::ChristmasTaskDate>>(
        std::vector<Data::ChristmasTaskDate>{{31, 2}});
}

std::shared_ptr<std::vector<Data::FinishSigns>> ListFinishSigns() {
    return std::make_shared<std::vector<Data::FinishSigns>>(
        std::vector<Data::FinishSigns>{{7, true}});
}

// In order: daytaskType 3, daytaskRewardType 1, dayreward 2.5, daytaskComplete 4, finishState 1,
// getreward 0, combo 5. The expected text for @DAYTASKDATE@ in PopulatedText must carry the same
// values.
std::shared_ptr<std::vector<Data::DayTaskDate>> ListDayTaskDate() {
    return std::make_shared<std::vector<Data::DayTaskDate>>(
        std::vector<Data::DayTaskDate>{{3, 1, 2.5f, 4, 1, 0, 5}});
}

// The first order has all its members set to something other than the default. The second is left
// untouched, to pin how a fresh record is written.
std::shared_ptr<std::vector<Data::PaypalRedeemData>> ListPaypalRedeemData() {
    Data::PaypalRedeemData order;
    order.id = 4;
    order.iconType = 1;
    order.finishTask = 2;
    order.time = 90;
    order.timeText = "25:01:30";
    order.rewardType = 1;
    order.vedioCount = 8;
    // Fractions such as 0.75 are exact in binary, so the float is written as 0.75 with no rounding
    // digits that would break the text comparison.
    order.reward = 0.75f;
    order.email = "0812345678";
    order.redeemTime = "2024/01/02 03:04:05";
    order.processing_vedioCountByVo = 3;
    order.pending_vedioCountByVo = 6;
    order.processing_videoCount = 2;
    order.pending_videoCount = 5;
    return std::make_shared<std::vector<Data::PaypalRedeemData>>(
        std::vector<Data::PaypalRedeemData>{order, Data::PaypalRedeemData{}});
}

// The expected text of ListPaypalRedeemData(). In the second record finishTask is -1, the one
// default there that is neither zero nor empty.
constexpr const char* PaypalText =
    R"([{"id":4,"iconType":1,"finishTask":2,"time":90,"timeText":"25:01:30","rewardType":1,)"
    R"("vedioCount":8,"reward":0.75,"email":"0812345678","redeemTime":"2024/01/02 03:04:05",)"
    R"("processing_vedioCountByVo":3,"pending_vedioCountByVo":6,"processing_videoCount":2,)"
    R"("pending_videoCount":5},{"id":0,"iconType":0,"finishTask":-1,"time":0,"timeText":"",)"
    R"("rewardType":0,"vedioCount":0,"reward":0.0,"email":"","redeemTime":"",)"
    R"("processing_vedioCountByVo":0,"pending_vedioCountByVo":0,"processing_videoCount":0,)"
    R"("pending_videoCount":0}])";

std::shared_ptr<std::vector<Data::OtherRedeemData>> ListOtherRedeemData() {
    return std::make_shared<std::vector<Data::OtherRedeemData>>(
        std::vector<Data::OtherRedeemData>{{true, 2, 10.5f, "2024/01/02 03:04:05"}});
}

// Every field set by its own name to a value unlike its default and unlike the others.
Preferences Populated() {
    // Most values carry the field's position in the document, counted from 1. For position n,
    // 32-bit integers are 1000 + n, 64-bit ones 5000000000 + n, strings "s" and n, floats n + 0.25
    // and doubles n + 0.5. So gpCardTodayGetTimes, the fourth field, is 1004. A value that turns
    // up under a wrong name thus tells which field it came from, and a new field in the middle
    // shifts the numbering after it.
    Preferences p;
    p.configFlag = false;
    // Above the 32-bit range, so a field narrowed to 32 bits on writing or reading would change
    // the value and be noticed.
    p.lastQuitTimeStamp = 5000000002;
    p.gpCardTableName = "s3";
    p.gpCardTodayGetTimes = 1004;
    p.gpCardCurrentLevel = 1005;
    p.gpCardCurrentReward = 6.25f;
    p.gpCardTotalGetTimes = 1007;
    p.originGpCardCurrentReward = 8.25f;
    p.hasBackUpOriginGpCard = true;
    p.longTermGpCardCurrentReward = 10.25f;
    p.longTermGpCardCurrentIndex = 1011;
    p.spinCooldown = 5000000012;
    p.isUnlockSpin = true;
    p.hasLevelUpChest = true;
    p.isPopPrivacy = true;
    p.isAgreePrivacy = false;
    // A negative entry beside a positive one checks that the sign survives in lists too.
    p.coinTaskCount = Ints({17, -17});
    // Given as 12 then 7 but expected as "7" then "12": the map sorts its keys as numbers, whereas
    // sorting them as text would put "12" first.
    p.dailyLevelChestDict =
        std::make_shared<std::map<int32_t, bool>>(std::map<int32_t, bool>{{12, false}, {7, true}});
    p.iphoneValue = 19.25f;
    p.christmasSpinPhoneValue = 20.25f;
    p.christmasSpinCount = 1021;
    p.christmasSignsList = ListChristmasSigns();
    p.christmasIsSign = true;
    p.curchristmasSignDay = 1024;
    p.christmasTaskList = ListChristmasTaskDate();
    // Three entries where the default has four, and curPropTimes below gets five. The length of
    // these lists is not fixed by the document.
    p.propCount = Ints({3, 0, 2});
    p.useNewDiff = false;
    p.diffIndex = 1028;
    p.isStartNewGame = false;
    p.levelStartScores = 1030;
    p.loadScores = 1031;
    p.lastLevel = Board();
    p.curLevel = 1033;
    p.hasPropTutorial = true;
    p.goldBlockReward = 1035;
    p.randomChestReward = 1036;
    p.isTipsPushed = true;
    p.isFailedPushed = true;
    p.curRevivalTimes = 1039;
    p.curPropTimes = Ints({1, 2, 3, 4, 5});
    p.fetchedPassRewardLevel = Ints({41, -41});
    p.todayGetCoinFromRandomChest = 1042;
    p.curSuperRewardId = 1043;
    p.hasRateUs = true;
    p.todayHasBackToMainUI = true;
    p.data_ver = 5000000046;
    p.date = "s47";
    p.lastLoginDays = 1048;
    p.offline_timestamp = 5000000049;
    p.exp = 1050;
    p.level = 1051;
    p.level_progress = 1052;
    p.max_score = 53.5;
    p.acc_credit = 1054;
    p.coin = 55.5;
    p.acc_coin = 56.5;
    // Thirty digits, far beyond what a 64-bit integer or a double can hold exactly. The amount is
    // kept as a string, and the test expects each digit back.
    p._coin = "123456789012345678901234567890";
    p._acc_coin = "-98765432109876543210";
    // The counters are listed here with Watch_N_videos first but expected with Have_N_share first,
    // because they are written in key order. The values 59, 60 and 61 are again the field
    // positions.
    p.moduleControlDict = Counts({{"Watch_N_videos", 59}, {"Have_N_share", -59}});
    p.life = Counts({{"Watch_N_videos", 60}, {"Have_N_share", -60}});
    p.daily = Counts({{"Watch_N_videos", 61}, {"Have_N_share", -61}});
    p.claim_achievements = Claims(62);
    p.claim_dailytasks = Claims(63);
    p.netTimers = Timers();
    p.gameStartCount = 1065;
    p.lastRedeemTitleTime = 5000000066;
    p.loginGameTodayTimes = 1067;
    p.raffleGuide_Game = true;
    p.googlePlayCardID = 1069;
    p.totalGooglePlayCardReward = 70.25f;
    p.todayGooglePlayCardRewardCount = 1071;
    p.specCoinRedeemTimes = 1072;
    p.hasRedeemPaypal = true;
    p.gpCardTodayRewardCount = 1074;
    p.gpCardRewardCount = 1075;
    p.ppCardAlreadyRedeemIds = Ints({76, -76});
    p.propUseCount = 1077;
    p.propUseCountInDaily = 1078;
    p.gpCardGameRewardCount = 1079;
    p.hasRate = true;
    p.isAgreePrivacyNotice = true;
    p.finishSignsList = ListFinishSigns();
    p.curSignDay = 1083;
    p.isFinishSignCurDay = true;
    p.maxCountInterstitial = 1085;
    p.dayTaskDateList = ListDayTaskDate();
    p.popLongTermRewardIndex = 1087;
    p.bigGiftGetPayPalCount = 1088;
    p.bigGiftGetCoinCount = 1089;
    p.activeDayCount = 1090;
    p.isCurDayAdd = true;
    p.activeDay = 1092;
    p.activeCoinDay = 1093;
    p.isOpenGpcardWnd = true;
    // Enum fields are saved as their number, so the expected text has 3 here and not a name.
    p.curBlockType = BlockType::PPK;
    p.hasRandomChest = true;
    p.gpcardGrade = 1097;
    p.curDayPPKShowCount = 1098;
    p.spinHealf = 1099;
    p.spinAllTime = 5000000100;
    p.spinVideoRewardMaxCount = 1101;
    p.superCount = 1102;
    p.freeRewardCount = 1103;
    p.freeRefreshTime = 5000000104;
    p.videoRewardCount = 1105;
    p.videoRefreshTime = 5000000106;
    p.isInputEmail = true;
    p.paypalEmail = "s108";
    p.isGetPaypal = true;
    p.isOpenModel = true;
    p.newModelPaypalValue = 111.5;
    p.isOpenThisModel = 1112;
    p.newTime = 1113;
    p.isOverModel = true;
    p.finishTaskByVideo = true;
    p.newVarietyTime = 1116;
    p.videoVariety = 1117;
    p.paypalRedeemDataList = ListPaypalRedeemData();
    p.isRedeem = true;
    p.otherRedeemDataList = ListOtherRedeemData();
    return p;
}

// The assertion leaves just this function, which has to return void for it. After a missing marker
// the caller goes on with the text unchanged, but the test is already marked as failed. The first
// occurrence is the one replaced, and each marker stands once in the template.
void Replace(std::string& text, const std::string& marker, const std::string& with) {
    const std::size_t at = text.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    text.replace(at, marker.size(), with);
}

// The completed text must equal the output of Populated() byte for byte. The inserted pieces
// contain no markers themselves, so the order of the replacements does not matter.
std::string PopulatedText() {
    std::string text = PopulatedTemplate;
    Replace(text, "@BOARD@", BoardText());
    Replace(text, "@TIMERS@", TimersText);
    Replace(text, "@CHRISTMASSIGNS@", R"([{"day":1,"isFinish":true},{"day":2,"isFinish":false}])");
    Replace(text, "@CHRISTMASTASKDATE@", R"([{"christmasTaskID":31,"taskState":2}])");
    Replace(text, "@FINISHSIGNS@", R"([{"day":7,"isFinish":true}])");
    Replace(text, "@DAYTASKDATE@",
            R"([{"daytaskType":3,"daytaskRewardType":1,"dayreward":2.5,"daytaskComplete":4,)"
            R"("finishState":1,"getreward":0,"combo":5}])");
    Replace(text, "@PAYPALREDEEMDATA@", PaypalText);
    Replace(text, "@OTHERREDEEMDATA@",
            R"([{"isRedeem":true,"loginDay":2,"reward":10.5,"redeemTime":"2024/01/02 03:04:05"}])");
    return text;
}

// The members whose values differ between two document trees, in order.
std::vector<std::string> DifferingMembers(const Json& expected, const Json& actual) {
    // Members are compared whole: a difference deep inside lastLevel is reported as "lastLevel".
    // Names from the expected tree come first, in its order, whether they are absent or unequal in
    // the other one, and names found only in the actual tree follow.
    std::vector<std::string> names;
    for (const auto& [name, value] : expected.items()) {
        // The presence check has to come first, because at() fails on a name that is not there.
        if (!actual.contains(name) || actual.at(name) != value) {
            names.push_back(name);
        }
    }
    for (const auto& [name, value] : actual.items()) {
        if (!expected.contains(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// Comparing the text, and not the tree, also pins the field order, the difference between null and
// an empty collection, and the number form: coin is 500.0 while level is 1. The videoRewardCount
// of 10 comes from a static table value that another test changes for a while.
TEST(PreferencesTest, ANewDocumentHoldsEveryDefault) {
    EXPECT_EQ(SerializeUtil::ToJson(Preferences{}), DefaultText);
}

TEST(PreferencesTest, EveryFieldIsWrittenUnderItsNameInDeclarationOrder) {
    const Json tree = SerializeUtil::GetJObjectByObject(Populated());
    // The count catches a field that was added to the document but not to Populated or the texts,
    // and gives a shorter message than the text comparison that follows.
    EXPECT_EQ(tree.size(), 120u);
    EXPECT_EQ(SerializeUtil::ToJson(Populated()), PopulatedText());
}

// The text is read into an object, the object is turned into a tree again, and that tree is
// compared with the parsed text. This checks all 120 members without an equality operator on the
// document.
TEST(PreferencesTest, AFullDocumentReadsBackFieldByField) {
    const std::string text = PopulatedText();
    const Preferences back = SerializeUtil::ToObject<Preferences>(text);
    EXPECT_EQ(DifferingMembers(SerializeUtil::Parse(text), SerializeUtil::GetJObjectByObject(back)),
              std::vector<std::string>{});
    // The tree comparison passes through both reader and writer, so two mistakes that cancel out
    // would go unseen. The checks from here on look at the typed fields directly, and this one
    // guards the dereferences below.
    ASSERT_TRUE(back.lastLevel);
    EXPECT_EQ(back.lastLevel->blockColors[3][7], 37);
    // Board() stores (1 + 2 * 1) % 4 = 3 in this cell, which must come back as the enum constant.
    EXPECT_EQ(back.lastLevel->blockTypes[1][1], BlockType::PPK);
    EXPECT_EQ(back.lastQuitTimeStamp, 5000000002);
    EXPECT_EQ(back._coin, "123456789012345678901234567890");
    EXPECT_EQ(back.netTimers->at("NetTimer1_20240102030405").data->data.Get()["n"][1], "two");
    // A null payload stays null after reading and is not replaced by an empty object.
    EXPECT_EQ(back.netTimers->at("NetTimer2_20240102030406").data, nullptr);
}

// Absent members keep the value that construction gave them, so an empty object reads as a new
// document.
TEST(PreferencesTest, MissingMembersKeepTheirDefaults) {
    const Json defaults = SerializeUtil::Parse(DefaultText);
    EXPECT_EQ(DifferingMembers(defaults, SerializeUtil::GetJObjectByObject(
                                             SerializeUtil::ToObject<Preferences>("{}"))),
              std::vector<std::string>{});
    const Preferences p = SerializeUtil::ToObject<Preferences>(
        R"({"level":7,"unknownFromServer":[1],"daily":{"Watch_N_videos":2}})");
    // The unknown member is dropped without harm: it would be listed here if it were written out
    // again. The order "level", "daily" is that of the defaults tree, which keeps members as they
    // stood in the text and does not sort them.
    EXPECT_EQ(DifferingMembers(defaults, SerializeUtil::GetJObjectByObject(p)),
              (std::vector<std::string>{"level", "daily"}));
    EXPECT_EQ(p.level, 7);
    EXPECT_EQ(p.daily->at("Watch_N_videos"), 2);
}

// Reading into a shared pointer lets the text null stand for no document at all, as distinct from
// a new document with its defaults, which the second half checks field by field.
TEST(PreferencesTest, ANullDocumentReadsAsNone) {
    EXPECT_EQ(SerializeUtil::ToObject<std::shared_ptr<Preferences>>("null"), nullptr);
    const Preferences fresh;
    EXPECT_EQ(fresh.level, 1);
    EXPECT_EQ(fresh.curLevel, 1);
    EXPECT_EQ(fresh.coin, 500.0);
    EXPECT_EQ(*fresh.propCount, (Preferences::IntList{1, 1, 1, 1}));
    EXPECT_EQ(fresh.spinHealf, 5);
    EXPECT_EQ(fresh.freeRewardCount, 1);
}

// A list that is present replaces the default as a whole. Three entries stay three and are not
// padded to the default four, so code that indexes these lists must check the length.
TEST(PreferencesTest, CollectionsArriveAsSentIncludingNullAndOtherLengths) {
    const Preferences p = SerializeUtil::ToObject<Preferences>(
        R"({"propCount":[2,2,2],"curPropTimes":null,"coinTaskCount":null,)"
        R"("finishSignsList":[{"day":3}],"lastLevel":null})");
    EXPECT_EQ(*p.propCount, (Preferences::IntList{2, 2, 2}));
    // An explicit null overrides the default of four zeros and leaves a null pointer, so these
    // fields have to be tested before use.
    EXPECT_EQ(p.curPropTimes, nullptr);
    EXPECT_EQ(p.coinTaskCount, nullptr);
    ASSERT_TRUE(p.finishSignsList);
    ASSERT_EQ(p.finishSignsList->size(), 1u);
    EXPECT_EQ(p.finishSignsList->at(0).day, 3);
    // The record in the list had no isFinish, so the member keeps its own default, in the same way
    // as a member of the document does.
    EXPECT_FALSE(p.finishSignsList->at(0).isFinish);
    EXPECT_EQ(p.lastLevel, nullptr);
    EXPECT_EQ(p.christmasSignsList, nullptr);
}

TEST(PreferencesTest, ASavedBoardIsTwoArraysOfTenArraysOfTenNumbers) {
    const Json tree = SerializeUtil::GetJObjectByObject(*Board());
    for (const char* grid : {"blockColors", "blockTypes"}) {
        ASSERT_TRUE(tree.at(grid).is_array());
        ASSERT_EQ(tree.at(grid).size(), 10u);
        for (const Json& row : tree.at(grid)) {
            ASSERT_EQ(row.size(), 10u);
            for (const Json& cell : row) {
                // The colours are bytes and the types are enum constants. Both have to appear as
                // plain numbers, not as characters or names.
                EXPECT_TRUE(cell.is_number_integer());
            }
        }
    }
    EXPECT_EQ(tree["blockColors"][2][5], 25);
    const LevelData empty;
    // A board that was never filled is written out in full with zeros, down to its last cell.
    EXPECT_EQ(SerializeUtil::GetJObjectByObject(empty)["blockTypes"][9][9], 0);
}

// One member whose saved shape does not match its type takes its default with a warning that
// names where it went wrong; every other member of the document is kept.
TEST(PreferencesTest, AWrongTypedMemberTakesItsDefaultWithAWarningNamingIt) {
    // Each case gives a member name, a raw JSON value that does not fit it, and the path the log
    // must mention. For a nested value the path leads to the exact spot, through list indexes and
    // map keys.
    struct Case {
        const char* name;
        const char* value;
        const char* path;
    };
    // Some misfits are narrow. 9223372036854775808 is one more than the largest signed 64-bit
    // integer, 300 exceeds the 255 that a byte can hold, and "one" is a string key where the map
    // needs an integer. A board with too few rows is reported at the grid, whereas a bad cell is
    // reported at its row and column.
    const Case cases[] = {
        {"curLevel", R"("1")", "curLevel"},
        {"configFlag", "0", "configFlag"},
        {"data_ver", "1.5", "data_ver"},
        {"lastQuitTimeStamp", "9223372036854775808", "lastQuitTimeStamp"},
        {"_coin", "5", "_coin"},
        {"iphoneValue", R"("50")", "iphoneValue"},
        {"curBlockType", R"("Gold")", "curBlockType"},
        {"propCount", R"([1,"a"])", "propCount[1]"},
        {"lastLevel", R"({"blockColors":[[1]]})", "lastLevel.blockColors"},
        {"lastLevel", R"({"blockColors":[[0,0,0,0,0,0,0,0,0,300],[],[],[],[],[],[],[],[],[]]})",
         "lastLevel.blockColors[0][9]"},
        {"lastLevel", R"({"blockTypes":[[0,0,0,0,0,0,0,0,0,0]]})", "lastLevel.blockTypes"},
        {"dailyLevelChestDict", R"({"one":true})", "dailyLevelChestDict.one"},
        {"netTimers", R"({"a":{"data":{"tag":1}}})", "netTimers.a.data.tag"},
        {"moduleControlDict", "[]", "moduleControlDict"},
    };
    const Json defaults = SerializeUtil::GetJObjectByObject(Preferences{});
    for (const Case& c : cases) {
        // A capture made anew for each case keeps an earlier warning from satisfying a later
        // check, which matters for the three cases that share the name lastLevel.
        BrixelTest::LogCapture log;
        // The bad member sits between two good ones, for example
        // {"levelStartScores":77,"curLevel":"1","loadScores":78}. If 78 arrives, reading went on
        // past the failure.
        const std::string text = std::string(R"({"levelStartScores":77,")") + c.name + R"(":)" +
                                 c.value + R"(,"loadScores":78})";
        const Preferences read = SerializeUtil::ToObject<Preferences>(text);
        EXPECT_EQ(read.levelStartScores, 77) << text;
        EXPECT_EQ(read.loadScores, 78) << text;
        // The comparison goes through the tree because the members under test have different
        // types. For a list it also shows that no partial result is kept: [1,"a"] yields the
        // default four ones, not a list starting with 1.
        EXPECT_EQ(SerializeUtil::GetJObjectByObject(read)[c.name], defaults[c.name]) << text;
        EXPECT_TRUE(log.HasContaining(std::string("[Preferences]") + c.name +
                                      " is malformed and takes its default"))
            << text;
        EXPECT_TRUE(log.HasContaining(c.path)) << text;
    }
}

// These four fields log "starts empty" instead of "takes its default". The bad value sits at
// different depths, from the whole field to a single number inside a claim, and in each case the
// entire field is emptied, not just the bad entry.
TEST(PreferencesTest, MalformedTaskCountersAndClaimsStartEmptyAndTheRestIsKept) {
    BrixelTest::LogCapture log;
    const auto read = SerializeUtil::ToObject<Preferences>(
        R"({"curLevel":7,"daily":"x","life":[],"claim_dailytasks":{"k":5},)"
        R"("claim_achievements":{"k":{"5":{"c":"x"}}},"moduleControlDict":{"a":1}})");
    EXPECT_EQ(read.curLevel, 7);
    // The pointers must be set even after a failure: malformed input gives an empty map, not a
    // null one.
    ASSERT_TRUE(read.daily && read.life && read.claim_dailytasks && read.claim_achievements);
    EXPECT_TRUE(read.daily->empty());
    EXPECT_TRUE(read.life->empty());
    EXPECT_TRUE(read.claim_dailytasks->empty());
    EXPECT_TRUE(read.claim_achievements->empty());
    // A well-formed counter map in the same document shows that the failures beside it do not
    // spread.
    EXPECT_EQ(read.moduleControlDict->at("a"), 1);
    for (const char* name : {"daily", "life", "claim_dailytasks", "claim_achievements"}) {
        EXPECT_TRUE(log.HasContaining(std::string("[Preferences]") + name +
                                      " is malformed and starts empty"))
            << name;
    }
    // Well-formed ones read as they are.
    const auto kept = SerializeUtil::ToObject<Preferences>(R"({"life":{"Have_N_share":4}})");
    EXPECT_EQ(kept.life->at("Have_N_share"), 4);
}

TEST(PreferencesTest, AMalformedDailyTaskCountListStartsEmptyAndTheRestIsKept) {
    // The three values are a string, a list with one bad entry and an object with a numeric key.
    // The good 1 in [1,"a"] is discarded with the rest. An explicit null is a different case and
    // leaves a null pointer.
    for (const char* value : {R"("x")", R"([1,"a"])", R"({"0":1})"}) {
        SCOPED_TRACE(value);
        BrixelTest::LogCapture log;
        const auto read = SerializeUtil::ToObject<Preferences>(
            std::string(R"({"curLevel":7,"coinTaskCount":)") + value + "}");
        EXPECT_EQ(read.curLevel, 7);
        ASSERT_TRUE(read.coinTaskCount);
        EXPECT_TRUE(read.coinTaskCount->empty());
        EXPECT_TRUE(log.HasContaining("[Preferences]coinTaskCount is malformed and starts empty"));
    }
    const auto kept = SerializeUtil::ToObject<Preferences>(R"({"coinTaskCount":[2,0,1]})");
    EXPECT_EQ(*kept.coinTaskCount, (std::vector<int32_t>{2, 0, 1}));
}

// Record lists are treated more gently than the lists above: a bad member takes its default, while
// the record and its good members stay. The 7 in the middle becomes a default record, so the list
// keeps three entries and the third order keeps its index 2.
TEST(PreferencesTest, OrderAndPayoutRecordsWithBadMembersKeepEveryRecordAndLogTheMember) {
    BrixelTest::LogCapture log;
    const auto read = SerializeUtil::ToObject<Preferences>(
        R"({"curLevel":3,"paypalRedeemDataList":[)"
        R"({"id":4,"reward":"1","finishTask":0,"time":null,"email":"0812"},)"
        R"(7,)"
        R"({"id":6,"iconType":1,"finishTask":2,"time":30,"reward":2.5}],)"
        R"("otherRedeemDataList":[{"isRedeem":1,"loginDay":3,"reward":4.5}]})");
    EXPECT_EQ(read.curLevel, 3);
    ASSERT_EQ(read.paypalRedeemDataList->size(), 3u);
    const Data::PaypalRedeemData& mended = (*read.paypalRedeemDataList)[0];
    EXPECT_EQ(mended.id, 4);
    EXPECT_EQ(mended.reward, 0.0f);
    EXPECT_EQ(mended.time, 0);
    // The text gives 0, which differs from the default of -1, so this shows that the value was
    // read and not reset along with its neighbours.
    EXPECT_EQ(mended.finishTask, 0);
    EXPECT_EQ(mended.email, "0812");
    EXPECT_EQ((*read.paypalRedeemDataList)[1].finishTask, -1) << "a non-record takes the defaults";
    EXPECT_EQ((*read.paypalRedeemDataList)[2].time, 30);
    EXPECT_EQ((*read.paypalRedeemDataList)[2].reward, 2.5f);
    ASSERT_EQ(read.otherRedeemDataList->size(), 1u);
    // The number 1 is not accepted as true, so the flag falls back to false while loginDay and
    // reward next to it are kept.
    EXPECT_FALSE((*read.otherRedeemDataList)[0].isRedeem);
    EXPECT_EQ((*read.otherRedeemDataList)[0].loginDay, 3);
    // Each message carries the list name, the index and the member. An absent member of a payout
    // record is logged as missing, a wrong type or null as malformed, and an entry that is no
    // object as not a record.
    for (const char* member :
         {"paypalRedeemDataList[0].reward is malformed",
          "paypalRedeemDataList[0].time is malformed", "paypalRedeemDataList[1] is not a record",
          "otherRedeemDataList[0].isRedeem is malformed",
          "otherRedeemDataList[0].redeemTime is missing"}) {
        EXPECT_TRUE(log.HasContaining(std::string("[Preferences]") + member)) << member;
    }
}

TEST(PreferencesTest, VideoChestsStartAtTheTableMaximumWhenTheDocumentIsCreated) {
    EXPECT_EQ(Preferences{}.videoRewardCount, 10);
    // The maximum is read each time a document is constructed, so the change affects the next new
    // document at once.
    Data::SpecialOfferBoxVOStatic::VideoRewardMaxCount = 4;
    EXPECT_EQ(Preferences{}.videoRewardCount, 4);
    // A saved count wins over the table and is not cut down to it: 6 is kept although the maximum
    // is 4 at this point.
    EXPECT_EQ(SerializeUtil::ToObject<Preferences>(R"({"videoRewardCount":6})").videoRewardCount,
              6);
    // The value is static and outlives this test. Left at 4, it would make a later comparison with
    // DefaultText fail, since that text expects 10. The checks above are non-fatal, so this line
    // is reached even if one of them fails.
    Data::SpecialOfferBoxVOStatic::VideoRewardMaxCount = 10;
}

// The version 12345678901 does not fit in 32 bits, so this also checks the width of data_ver. The
// constructor of TaskReward takes c first and get second, as the last line shows.
TEST(PreferencesTest, CompanionRecordsStartEmptyAndRoundTrip) {
    EXPECT_EQ(SerializeUtil::ToJson(GameData{}), R"({"data_ver":0})");
    EXPECT_EQ(SerializeUtil::ToObject<GameData>(R"({"data_ver":12345678901})").data_ver,
              12345678901);
    EXPECT_EQ(SerializeUtil::ToJson(TaskReward{}), R"({"c":0,"get":0})");
    EXPECT_EQ(SerializeUtil::ToJson(TaskReward(2, 300)), R"({"c":2,"get":300})");
}

}  // namespace
