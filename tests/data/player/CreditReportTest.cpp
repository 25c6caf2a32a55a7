#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PlayerFixture.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/msg/CtrlMsg.h"
#include "data/config/BaseVOModel.h"
#include "data/config/BaseVOModelRead.h"
#include "data/config/VOColumns.h"
#include "data/state/PreferencesMgr.h"
#include "native/Channel.h"
#include "native/ChannelMgr.h"
#include "net/WeakNetworkCtrl.h"

namespace {

using ProjectApp::PreferencesMgr;
using QuorelCore::Json;
using QuorelCore::Data::BaseVO;
using QuorelCore::Data::BaseVOModel;
using QuorelCore::Data::VOIdentifyType;
using QuorelCore::Data::VOTableInfo;

struct ReportVO : BaseVO {
    using BaseVO::BaseVO;
};

// The name is a template argument, so each table name yields a separate model type with its own
// Table and its own rows.
template <const char* Name>
class ReportVOModel : public BaseVOModel<ReportVOModel<Name>, ReportVO> {
  public:
    static constexpr VOTableInfo Table{Name, "report.xlsx", VOIdentifyType::All, {}};
};

// These arrays live at namespace scope because a pointer used as a template argument must refer to
// an object with static storage.
constexpr char AppCommon[] = "AppCommon";
constexpr char CashLimit[] = "CashLimit";

struct FBEvent {
    std::string name;
    double value;
    Json parameters;
};

// A bridge that keeps the app events it is asked to send.
class FBEventChannel : public QuorelCore::BaseChannel {
  public:
    explicit FBEventChannel(std::vector<FBEvent>& events) : m_events(events) {}
    void onFBEvent(std::string_view name, double valueToSum,
                   std::string_view parametersJson) override {
        m_events.push_back({std::string(name), valueToSum, Json::parse(parametersJson)});
    }
    using BaseChannel::onFBEvent;

  private:
    // Held by reference: the vector belongs to the test fixture, and TearDown disposes the channel
    // before that vector is destroyed.
    std::vector<FBEvent>& m_events;
};

class CreditReportTest : public BrixelTest::PlayerFixture {
  protected:
    void SetUp() override {
        prefs = StartPreferences();
        // Ids run from 1 to 4 while indexes run from 0 to 3, so a report that used the id in place
        // of the index would show.
        ReportVOModel<AppCommon>::Instance()->OnConfigParser(
            Json::parse(R"([{"id":1},{"id":2},{"id":3},{"id":4}])"));
        ReportVOModel<CashLimit>::Instance()->OnConfigParser(Json::parse(R"([{"id":1},{"id":2}])"));
        QuorelCore::Channel::Init(std::make_shared<FBEventChannel>(events));
        // Drops whatever was offered while the manager started. `sent` is not cleared, so the size
        // checks on it would also count a request accepted during the start.
        offered.clear();
        Log().Clear();
    }
    void TearDown() override {
        prefs->Dispose();
        QuorelCore::Channel::Dispose();
    }

    // The result is dereferenced unchecked, so the index must lie within the loaded rows: 0 to 3
    // here, 0 to 1 for LimitRow.
    static const BaseVO& Row(int32_t index) {
        return *ReportVOModel<AppCommon>::Instance()->GetVOByIndex(index);
    }
    static const BaseVO& LimitRow(int32_t index) {
        return *ReportVOModel<CashLimit>::Instance()->GetVOByIndex(index);
    }

    PreferencesMgr* prefs = nullptr;
    std::vector<FBEvent> events;
};

// Row(3) has id 4, and the expected 3 proves that the position holds the index.
TEST_F(CreditReportTest, TheConfigPositionIsTableRowIndexAndColumn) {
    EXPECT_EQ(Json(*PreferencesMgr::GetConfigPos(Row(3), "staticValue")),
              Json::parse(R"(["AppCommon",3,"staticValue"])"));
}

TEST_F(CreditReportTest, ASpendIsReportedWithItsPositionLoggedAndCountedAsSpent) {
    prefs->SaveCredit(-200, Row(3), "staticValue");

    ASSERT_EQ(sent.size(), 1u);
    // The same position travels twice: joined with underscores in `from`, and as an array in
    // `conf_pos`.
    EXPECT_EQ(sent[0].json, Json::parse(R"({"type":"C2S_update_credit","data":{"change":-200,
        "from":"AppCommon_3_staticValue","conf_pos":["AppCommon",3,"staticValue"]}})"));
    EXPECT_TRUE(
        Log().Has("update_credit req.data.change = -200,req.data.from = "
                  "AppCommon_3_staticValue"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "fb_mobile_spent_credits");
    // The event keeps the sign of the change; a spend of 200 is counted as -200.
    EXPECT_DOUBLE_EQ(events[0].value, -200.0);
    EXPECT_EQ(events[0].parameters, Json::parse(R"({"fb_content_type":"Credit",
        "fb_content_id":"AppCommon_3_staticValue"})"));
    EXPECT_EQ(prefs->credit, 0);  // the balance waits for the server
}

TEST_F(CreditReportTest, AGainIsNotCountedAsSpent) {
    prefs->SaveCredit(80, Row(1), "reward");
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(events.empty());
}

// Without a column there is no position to give: `from` shrinks to the table name, `conf_pos` is
// an explicit null, and no log line is written.
TEST_F(CreditReportTest, AReportWithoutPositionNamesTheTableAlone) {
    prefs->UnsafeSaveCredit(50, Row(2));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json["data"],
              Json::parse(R"({"change":50,"from":"AppCommon","conf_pos":null})"));
    EXPECT_FALSE(Log().HasContaining("update_credit req"));
}

TEST_F(CreditReportTest, ARefusedReportIsDroppedNotRetried) {
    // Only the first offer is refused. A retry within the next three seconds would be accepted,
    // and would show up in both records.
    refuseNext = 1;
    prefs->SaveCredit(10, Row(0), "staticValue");
    RunFor(3);
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_TRUE(sent.empty());
}

// The two limits come from different rows of CashLimit, so swapping them would fail. 0.25 is exact
// in a float, which lets the JSON be compared for equality.
TEST_F(CreditReportTest, ACashGainCarriesTheDayAndTotalLimits) {
    prefs->Verify_SaveUSD(0.25f, Row(1), "cash", LimitRow(0), "dayMax", &LimitRow(1),
                          "allCashRewardsMax");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json, Json::parse(R"({"type":"C2S_update_usd","data":{"change":0.25,
        "from":"AppCommon_1_cash","conf_pos":["AppCommon",1,"cash"],
        "day_limit_conf_pos":["CashLimit",0,"dayMax"],
        "total_limit_conf_pos":["CashLimit",1,"allCashRewardsMax"]}})"));
}

TEST_F(CreditReportTest, ACashSpendHasNoTotalPosition) {
    // The total limit is passed as a pointer so that it can be left out, whereas the day limit is
    // a reference and must be given.
    prefs->Verify_SaveUSD(-1.5f, Row(1), "cash", LimitRow(0), "dayMax", nullptr, "");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].json["data"]["total_limit_conf_pos"].is_null());
}

TEST_F(CreditReportTest, TheEWalletReportLeavesTypeAndDetailNull) {
    prefs->Verify_SavePPSpecCoin(2.5f, Row(2), "pp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].json, Json::parse(R"({"type":"C2S_update_spec_coin","data":{"type":null,
        "change":2.5,"from":"AppCommon_2_pp","detail":null,"conf_pos":["AppCommon",2,"pp"]}})"));
}

TEST_F(CreditReportTest, VerifiedReportsWhileOfflineSendNothingAndAskForTheConnection) {
    auto weakNetwork = std::make_unique<ProjectApp::WeakNetworkCtrl>();
    QuorelCore::ModuleMgr::Instance()->AddCtrl("WeakNetworkCtrl", std::move(weakNetwork));
    QuorelCore::ModuleMgr::Instance()->Init();
    int prompts = 0;
    QuorelCore::CtrlDispatcher::Instance()->AddListener(
        ProjectApp::CtrlMsg::WeakNetwork_ShowConnectUI,
        QuorelCore::Listener<QuorelCore::Payload>::FromFunction(
            [&](const QuorelCore::Payload&) { ++prompts; }));
    // With the login gone, each verified call must answer false and raise one prompt, hence four.
    // The absent "Can't Send" line shows that the calls stop before the network manager tries to
    // send, and even the spend of 5 raises no app event.
    SetLoggedIn(false);

    EXPECT_FALSE(prefs->Verify_SaveCredit(-5, Row(1), "coin"));
    EXPECT_FALSE(prefs->Verify_SaveUSD(1.0f, Row(1), "cash", LimitRow(0), "dayMax", nullptr, ""));
    EXPECT_FALSE(prefs->VerifyUnsafe_SaveCredit(5, Row(1)));
    EXPECT_FALSE(prefs->Verify_SavePPSpecCoin(1.0f, Row(1), "pp"));

    EXPECT_TRUE(offered.empty());
    EXPECT_FALSE(Log().HasContaining("[WSNetMgr]Can't Send"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(prompts, 4);
    QuorelCore::ModuleMgr::Instance()->DisposeAllModule();
}

TEST_F(CreditReportTest, VerifiedReportsWhileLoggedInGoOut) {
    EXPECT_TRUE(prefs->Verify_SaveCredit(-5, Row(1), "coin"));
    EXPECT_TRUE(prefs->VerifyUnsafe_SaveCredit(5, Row(1)));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].json["data"]["from"], "AppCommon_1_coin");
    EXPECT_EQ(sent[1].json["data"]["from"], "AppCommon");
    // Two reports went out, but only the one of -5 is a spend.
    EXPECT_EQ(events.size(), 1u);
    // The checked coin report logs as the plain one does; the unsafe one logs nothing.
    EXPECT_TRUE(Log().Has("update_credit req.data.change = -5,req.data.from = AppCommon_1_coin"));
    const std::vector<std::string> lines = Log().Texts();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("update_credit req") != std::string::npos;
                            }),
              1);
}

TEST_F(CreditReportTest, AVerifiedReportTheSocketRefusesAnswersFalse) {
    using Report = std::function<bool()>;
    const std::vector<std::pair<const char*, Report>> reports{
        {"credit", [this] { return prefs->Verify_SaveCredit(3, Row(1), "coin"); }},
        {"cash",
         [this] {
             return prefs->Verify_SaveUSD(1.0f, Row(1), "cash", LimitRow(0), "dayMax", &LimitRow(1),
                                          "allCashRewardsMax");
         }},
        {"unsafe credit", [this] { return prefs->VerifyUnsafe_SaveCredit(3, Row(1)); }},
        {"e-wallet", [this] { return prefs->Verify_SavePPSpecCoin(1.0f, Row(1), "pp"); }},
    };
    // Each report runs twice, refused by the socket and then accepted. Four reports make eight
    // offers and four sent requests, so a refusal leaves nothing behind that blocks the next call.
    for (const auto& [name, report] : reports) {
        refuseNext = 1;
        EXPECT_FALSE(report()) << name;
        EXPECT_TRUE(report()) << name;
    }
    EXPECT_EQ(offered.size(), 8u);
    EXPECT_EQ(sent.size(), 4u);
}

// A default-built row belongs to no table, so no position can be formed. The throw must come
// before anything is offered to the socket.
TEST_F(CreditReportTest, ARowOutsideAnyTableIsAProgrammingError) {
    BaseVO loose;
    EXPECT_THROW(prefs->SaveCredit(1, loose, "x"), std::logic_error);
    EXPECT_TRUE(offered.empty());
}

}  // namespace
