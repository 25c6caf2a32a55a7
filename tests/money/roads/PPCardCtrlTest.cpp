// The PayPal card rules in the started game with every request recorded instead of sent: the
// offered cards, the cash-out check and its counter reply, the redeem paired with its own reply,
// the history, the version test and the stage input switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/AppConst.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/UICtrlMsg.h"
#include "data/TableRows.h"
#include "data/tables/app/LanguageCtrl.h"
#include "data/tables/money/PpCardVOModel.h"
#include "engine/scene/SceneObject.h"
#include "money/MoneyFixture.h"
#include "money/model/MMCtrl.h"
#include "money/roads/PPCardCtrl.h"
#include "native/Channel.h"
#include "net/protocol/S2C_get_counter.h"
#include "net/protocol/S2C_redeem_history.h"
#include "net/protocol/S2C_redeem_spec_coin.h"
#include "net/session/LoginModel.h"
#include "presentation/media/CameraMgr.h"
#include "presentation/screens/pages/MmPageSeams.h"
#include "support/LogCapture.h"
#include "support/RecordingChannel.h"
#include "toolkit/StageInput.h"

namespace {

using ProjectApp::MMCtrl;
using ProjectApp::PPCardCtrl;
using ProjectApp::PreferencesField;
using ProjectApp::UICtrlMsg;
using ProjectApp::Data::PpCardVO;
using QuorelCore::Json;

// Adds the toasts to what the base channel records. Both lists are held by the fixture and passed
// by reference, so they must outlive the channel's use.
class ToastChannel : public BrixelTest::RecordingChannel {
  public:
    ToastChannel(std::vector<std::string>& sent, std::vector<std::string>& toasts)
        : RecordingChannel(sent), m_toasts(toasts) {}
    void toast(std::string_view text) override { m_toasts.push_back(std::string(text)); }

  private:
    std::vector<std::string>& m_toasts;
};

// Three rows that pass the country and version tests alike, so what is missing from an offered
// list is missing because it was redeemed.
constexpr std::string_view ThreeRows = R"([
  {"id":1,"type":0,"reward":10,"redeemCountries":["ALL"],"redeemVers":["1.0"],"dailyRedeemLimit":[5]},
  {"id":2,"type":1,"reward":20,"redeemCountries":["ALL"],"redeemVers":["1.0"],"dailyRedeemLimit":[5]},
  {"id":3,"type":0,"reward":30,"redeemCountries":["ALL"],"redeemVers":["1.0"],"dailyRedeemLimit":[5]}])";

// The three lists are parallel: entry i of `countries` belongs to entry i of `versions` and of
// `limits`. Lengths are not checked here, so that tests can build rows whose lists do not match.
PpCardVO Card(int32_t id, int32_t reward, std::vector<std::string> countries,
              std::vector<std::string> versions, std::vector<int32_t> limits, int32_t type = 0) {
    PpCardVO card;
    card.id = id;
    card.type = type;
    card.reward = reward;
    card.redeemCountries = std::move(countries);
    card.redeemVers = std::move(versions);
    card.dailyRedeemLimit = std::move(limits);
    return card;
}

class PPCardCtrlTest : public BrixelTest::MoneyFixture {
  protected:
    void SetUp() override {
        // The base comes first because it brings up the game that the lookups below rely on; the
        // channel is then replaced by one that also keeps toasts.
        MoneyFixture::SetUp();
        QuorelCore::Channel::Init(std::make_shared<ToastChannel>(statistics, toasts));
        ctrl = PPCardCtrl::Instance();
        ASSERT_NE(ctrl, nullptr);
        money = MMCtrl::Instance();
        ASSERT_NE(money, nullptr);
        login = dynamic_cast<ProjectApp::LoginModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
        ASSERT_NE(login, nullptr);
        // The version the card rows are tested against: rows asking for 1.0 or 1.0.0 pass, a row
        // asking for 1.3 does not.
        QuorelCore::AppConst::PackageVersion = "1.2.0";
        prefs->Set(PreferencesField::isOpenThisModel, 0);
        for (uint32_t id :
             {UICtrlMsg::UpdateUI_PpCardEnableList, UICtrlMsg::UpdateUI_PpCardInventoryStatus,
              UICtrlMsg::UpdateUI_PpCardRedeemStatus, UICtrlMsg::UpdateUI_PpCardRedeemHistory}) {
            QuorelCore::UICtrlDispatcher::Instance()->AddListener(
                id, QuorelCore::UICtrlDispatcher::ListenerType::FromFunction(
                        [this, id](const std::any& payload) {
                            heard.push_back({id, payload});
                        }));
        }
        // Last in the set-up, so that requests sent while starting do not enter a test's counts.
        Sent().clear();
    }
    // The version is a static shared by the whole process, so it is emptied again for the tests
    // that follow.
    void TearDown() override { QuorelCore::AppConst::PackageVersion.clear(); }

    void SetIpCountry(const std::string& country) { login->loginData->ip_country = country; }

    template <class M>
    static void Reply(const std::string& json) {
        // Builds the typed message from the text and also keeps the raw text in it, as listeners
        // may read either.
        auto message = std::make_shared<M>(QuorelCore::SerializeUtil::ToObject<M>(json));
        message->json = json;
        QuorelCore::WSNetDispatcher::Instance()->Dispatch(message);
        // Delivers the batch within this call, so a test can check the effects right after Reply
        // without stepping the game.
        QuorelCore::WSNetDispatcher::Instance()->HandleBatch();
    }
    static void Counter(const std::string& name, int cnt, const std::string& err = "") {
        Reply<ProjectApp::Protocol::S2C_get_counter>(R"({"type":"S2C_get_counter","err":")" + err +
                                                     R"(","data":{"name":")" + name +
                                                     R"(","cnt":)" + std::to_string(cnt) + "}}");
    }
    // The reply names no card. The controller can tell whose it is only from the cash-out that is
    // waiting when it arrives.
    static void RedeemReply(const std::string& err) {
        Reply<ProjectApp::Protocol::S2C_redeem_spec_coin>(
            R"({"type":"S2C_redeem_spec_coin","err":")" + err + R"(","data":null})");
    }

    // The payloads heard of one message, in order.
    template <class T>
    std::vector<T> Heard(uint32_t id) const {
        std::vector<T> payloads;
        for (const auto& [heardId, payload] : heard) {
            if (heardId == id) {
                payloads.push_back(std::any_cast<T>(payload));
            }
        }
        return payloads;
    }
    std::vector<bool> Inventory() const {
        return Heard<bool>(UICtrlMsg::UpdateUI_PpCardInventoryStatus);
    }
    std::vector<bool> Redeemed() const {
        return Heard<bool>(UICtrlMsg::UpdateUI_PpCardRedeemStatus);
    }
    // Reads the newest list and ignores older ones. The result is empty both when no list was
    // heard and when an empty one was, so the test for "not sent" looks at `heard` instead.
    std::vector<int32_t> OfferedIds() const {
        const auto lists = Heard<std::vector<PpCardVO>>(UICtrlMsg::UpdateUI_PpCardEnableList);
        std::vector<int32_t> ids;
        if (!lists.empty()) {
            for (const PpCardVO& card : lists.back()) {
                ids.push_back(card.id);
            }
        }
        return ids;
    }
    std::vector<std::string> CounterNames(std::string_view type) const {
        std::vector<std::string> names;
        for (const Json& message : SentOf(type)) {
            names.push_back(message["data"]["name"].get<std::string>());
        }
        return names;
    }
    // A card checked with the answer "may be cashed out" still to come.
    void Checked(const PpCardVO& card) {
        // The balance is set to exactly the card's value, the least that passes the check.
        SetBalance(static_cast<float>(card.reward));
        ASSERT_TRUE(ctrl->FetchPpCardInventoryStatus(card));
        // Counts the counter requests of the whole test, so this helper fits once per test and
        // before any other check.
        ASSERT_EQ(SentOf("C2S_get_counter").size(), 1u);
    }

    BrixelTest::LogCapture logs;
    std::vector<std::string> toasts;
    std::vector<std::pair<uint32_t, std::any>> heard;
    PPCardCtrl* ctrl = nullptr;
    MMCtrl* money = nullptr;
    ProjectApp::LoginModel* login = nullptr;
};

// Runs the check over good and bad rows. The key is the upper-case IP country if the row lists it,
// else ALL, and the position found is then used for the version and the limit as well.
TEST_F(PPCardCtrlTest, TheCashOutCheckKeysTheCountryAndRefusesBadRowsWithTheirLogLines) {
    struct Case {
        const char* what;
        float balance;
        std::string ipCountry;
        PpCardVO card;
        // The counter asked for, or the refusal's log line (a 257 false); neither for the toast.
        std::string counter;
        std::string log;
        std::string country;
    };
    // Shared lists with US at position 0 and ALL at position 1, so a country picks a position: us
    // gives 0 and FR gives 1.
    const std::vector<std::string> usAll = {"US", "ALL"};
    const std::vector<std::string> ok2 = {"1.0.0", "1.0.0"};
    // For FR the key is ALL at position 1, so one-entry version or limit lists are too short there
    // and the refusal names position 1. For US, version 1.3 is above the running 1.2.0, and limit
    // 0 refuses without asking the server. In the row listing All and ALL, position 0 is taken
    // with limit 1; position 1 has limit 0 and would have refused. Its country keeps the spelling
    // All, while the counter name is in upper case.
    const Case cases[] = {
        {"exactly the card's value, lower-case country", 10.0f, "us",
         Card(7, 10, usAll, ok2, {5, 3}), "redeem_limit_7_US", "", "US"},
        {"another country takes ALL", 10.0f, "FR", Card(7, 10, usAll, ok2, {5, 3}),
         "redeem_limit_7_ALL", "", "ALL"},
        {"no IP country, only ALL", 10.0f, "", Card(7, 10, {"ALL"}, {"1.0"}, {1}),
         "redeem_limit_7_ALL", "", "ALL"},
        {"no IP country, the row lists All", 10.0f, "", Card(7, 10, {"All", "ALL"}, ok2, {1, 0}),
         "redeem_limit_7_ALL", "", "All"},
        {"no countries", 10.0f, "US", Card(7, 10, {}, {}, {}), "",
         "[PPCardCtrl] redeemCountries is empty", ""},
        {"no entry for the key", 10.0f, "FR", Card(7, 10, {"US"}, {"1.0"}, {1}), "",
         "[PPCardCtrl] can not find cur country", ""},
        {"versions short", 10.0f, "FR", Card(7, 10, usAll, {"1.0"}, {1, 1}), "",
         "[PPCardCtrl] redeemVers config is not correct", ""},
        {"version too new", 10.0f, "US", Card(7, 10, usAll, {"1.3", "1.0"}, {1, 1}), "",
         "[PPCardCtrl] ver not support", ""},
        {"limits short", 10.0f, "FR", Card(7, 10, usAll, ok2, {1}), "",
         "[PPCardCtrl] dailyRedeemLimit config is not correct pisiton: 1 ppId: 7", ""},
        {"limit 0", 10.0f, "US", Card(7, 10, usAll, ok2, {0, 5}), "",
         "[PPCardCtrl] cur country is limited count", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sent().clear();
        heard.clear();
        // Without this reset a line logged by an earlier case could satisfy the log check of a
        // later one.
        Engine::LogConsole::Reset();
        SetBalance(c.balance);
        SetIpCountry(c.ipCountry);
        // True means that an answer comes, not that the card may be cashed out: refused rows
        // return true as well and publish false.
        EXPECT_TRUE(ctrl->FetchPpCardInventoryStatus(c.card));
        EXPECT_EQ(CounterNames("C2S_get_counter"), c.counter.empty()
                                                       ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.counter});
        if (c.counter.empty()) {
            EXPECT_EQ(Inventory(), std::vector<bool>{false});
            EXPECT_TRUE(logs.Has(c.log)) << c.log;
        } else {
            EXPECT_TRUE(Inventory().empty()) << "the answer waits for the counter";
            // The first case with a counter shows the request's type and the stored card; the name
            // itself was compared above.
            EXPECT_EQ(SentOf("C2S_get_counter")[0]["data"]["type"], "daily");
            EXPECT_EQ(ctrl->redeemInfo().ppCardId, 7);
            EXPECT_EQ(ctrl->redeemInfo().country, c.country);
        }
    }
    EXPECT_TRUE(toasts.empty());
}

TEST_F(PPCardCtrlTest, ACentShortShowsTheToastAndNothingElse) {
    // 9.99 against a value of 10: the comparison is on the exact amount and is not rounded up.
    SetBalance(9.99f);
    SetIpCountry("US");
    EXPECT_FALSE(ctrl->FetchPpCardInventoryStatus(Card(7, 10, {"ALL"}, {"1.0"}, {5})))
        << "no answer comes, so the page may take its button back";
    EXPECT_EQ(toasts, std::vector<std::string>{ProjectApp::LanguageCtrl::Instance()->Get(
                          "Not enough money to cash out!")});
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Inventory().empty());
}

TEST_F(PPCardCtrlTest, TheCounterReplyAnswersOnlyForAQueriedNameBeforeAnyIncrement) {
    SetIpCountry("US");
    // The limit of 3 is what the counts below are compared with.
    Checked(Card(7, 10, {"US"}, {"1.0"}, {3}));
    // None of these three may publish: card 8 was never queried, the second carries an error, and
    // the third has null data and leaves a log line.
    Counter("redeem_limit_8_US", 0);
    Counter("redeem_limit_7_US", 0, "SERVER BUSY");
    Reply<ProjectApp::Protocol::S2C_get_counter>(
        R"({"type":"S2C_get_counter","err":"","data":null})");
    EXPECT_TRUE(Inventory().empty()) << "another name, an error and no data change nothing";
    EXPECT_TRUE(logs.Has("[PPCardCtrl] S2C_get_counter without a counter"));

    // Two used of three allowed gives true, and three of three gives false, so the limit itself is
    // already too many.
    Counter("redeem_limit_7_US", 2);
    Counter("redeem_limit_7_US", 3);
    EXPECT_EQ(Inventory(), (std::vector<bool>{true, false})) << "fewer than the limit today";

    ASSERT_TRUE(ctrl->DoRedeem(Card(7, 10, {"US"}, {"1.0"}, {3}), "a@b.co"));
    // A good redeem makes the controller raise the server's counter. That is answered with the
    // same message type as a query, so the flag is lowered to tell the two apart.
    RedeemReply("");
    EXPECT_FALSE(ctrl->IsGetNotAddCounterFlag());
    heard.clear();
    // Without the flag this would publish true, since 1 is below the limit of 3.
    Counter("redeem_limit_7_US", 1);
    EXPECT_TRUE(Inventory().empty()) << "the reply to the increment is not an answer";
}

TEST_F(PPCardCtrlTest, ARedeemSendsTheCardAndHearsOnlyItsOwnReply) {
    SetIpCountry("FR");
    // Type 1 makes redeem_type "AWS", while the request's own type stays "PP".
    const PpCardVO amazon = Card(2, 20, {"US", "ALL"}, {"1.0", "1.0"}, {5, 5}, 1);
    Checked(amazon);
    ASSERT_TRUE(ctrl->DoRedeem(amazon, "player@example.com"));
    const auto sent = SentOf("C2S_redeem_spec_coin");
    ASSERT_EQ(sent.size(), 1u);
    // The player's FR is not listed, so the row's ALL entry applies. The request then carries US
    // as its country, while the counter raised further down keeps ALL in its name.
    EXPECT_EQ(sent[0]["data"], (Json{{"amount", 20.0},
                                     {"redeem_email", "player@example.com"},
                                     {"mobile", nullptr},
                                     {"type", "PP"},
                                     {"redeem_type", "AWS"},
                                     {"country", "US"},
                                     {"item_id", 2},
                                     {"limit_cnt", 0}}));
    // MMCtrl holds the waiting card's id; while one is held, another redeem is turned away before
    // a request is sent.
    EXPECT_EQ(money->WaitingCashOut(), std::optional<int32_t>(2));
    EXPECT_FALSE(ctrl->DoRedeem(amazon, "player@example.com")) << "one cash-out at a time";
    EXPECT_EQ(SentOf("C2S_redeem_spec_coin").size(), 1u);
    EXPECT_TRUE(logs.Has("[PPCardCtrl] redeem of card 2 held back: a cash-out waits"));

    // Loaded before the reply, because the good reply publishes the offered list from this table.
    BrixelTest::LoadRows(*ProjectApp::Data::PpCardVOModel::Instance(), ThreeRows);
    RedeemReply("");
    // One good reply has several effects, checked in turn: the card is marked, the counter is
    // raised by 1, the preferences are sent, the shorter list is published, the status is true and
    // the wait is over.
    EXPECT_EQ(*prefs->Get(PreferencesField::ppCardAlreadyRedeemIds), std::vector<int32_t>{2});
    EXPECT_EQ(CounterNames("C2S_add_counter"), std::vector<std::string>{"redeem_limit_2_ALL"});
    EXPECT_EQ(SentOf("C2S_add_counter")[0]["data"]["cnt"], 1);
    EXPECT_FALSE(SentOf("C2S_preferences").empty()) << "the redeemed card is saved at once";
    EXPECT_EQ(OfferedIds(), (std::vector<int32_t>{1, 3})) << "the redeemed card leaves the list";
    EXPECT_EQ(Redeemed(), std::vector<bool>{true});
    EXPECT_FALSE(money->WaitingCashOut());
}

TEST_F(PPCardCtrlTest, OtherRoadsRepliesErrorsAndDisconnectsMarkNothing) {
    SetIpCountry("US");
    const PpCardVO card = Card(4, 10, {"US"}, {"1.0"}, {5});
    Checked(card);

    // The single waiting place is shared by the cash-out roads, so a wait begun for
    // TimedPayoutRoad blocks this one and takes the next reply for itself.
    ASSERT_TRUE(money->BeginCashOut(MMCtrl::TimedPayoutRoad));
    EXPECT_FALSE(ctrl->DoRedeem(card, "a@b.co")) << "another road waits";
    RedeemReply("");
    EXPECT_TRUE(prefs->Get(PreferencesField::ppCardAlreadyRedeemIds)->empty());
    EXPECT_TRUE(SentOf("C2S_add_counter").empty());
    EXPECT_TRUE(Redeemed().empty()) << "that road's reply is not this road's";

    // Succeeds because the reply above ended the other road's wait.
    ASSERT_TRUE(ctrl->DoRedeem(card, "a@b.co"));
    // An error publishes false and ends the wait, but leaves the card unmarked and the counter as
    // it was, so the card can be tried again.
    RedeemReply("CASH-OUT REFUSED: the balance does not cover it");
    EXPECT_EQ(Redeemed(), std::vector<bool>{false});
    EXPECT_TRUE(prefs->Get(PreferencesField::ppCardAlreadyRedeemIds)->empty());
    EXPECT_TRUE(SentOf("C2S_add_counter").empty());

    ASSERT_TRUE(ctrl->DoRedeem(card, "a@b.co"));
    // A disconnect frees the waiting place without publishing a status. The good reply after it
    // has nothing to pair with, so the one false from before is still all that was heard.
    QuorelCore::AppDispatcher::Instance()->Dispatch(QuorelCore::AppMsg::WebSocketServer_Disconnect);
    EXPECT_FALSE(money->WaitingCashOut()) << "no reply comes over a lost connection";
    RedeemReply("");
    EXPECT_EQ(Redeemed(), std::vector<bool>{false}) << "a late reply finds no wait";
    EXPECT_TRUE(ctrl->DoRedeem(card, "a@b.co"));
}

TEST_F(PPCardCtrlTest, TheOfferedListLeavesOutRedeemedCardsAndIsNotSentEmpty) {
    BrixelTest::LoadRows(*ProjectApp::Data::PpCardVOModel::Instance(), ThreeRows);
    *prefs->Get(PreferencesField::ppCardAlreadyRedeemIds) = {2};
    // Rows 1, 2 and 3 without the redeemed 2 leave 1 and 3, in table order.
    ctrl->FetchPpCardEnableList();
    EXPECT_EQ(OfferedIds(), (std::vector<int32_t>{1, 3}));
    heard.clear();
    *prefs->Get(PreferencesField::ppCardAlreadyRedeemIds) = {3, 1, 2};
    // With every row redeemed nothing is published at all, not even an empty list. The ids stand
    // out of order to show that their order does not matter.
    ctrl->FetchPpCardEnableList();
    EXPECT_TRUE(heard.empty());
}

TEST_F(PPCardCtrlTest, TheHistoryAsksForPayPalRecordsAndPassesThemInOrder) {
    EXPECT_TRUE(ctrl->FetchRedeemHistory());
    ASSERT_EQ(SentOf("C2S_redeem_history").size(), 1u);
    EXPECT_EQ(SentOf("C2S_redeem_history")[0]["data"], (Json{{"type", "PP"}}));
    using ProjectApp::Protocol::S2C_redeem_history;
    // The first reply has an error beside its records, the second has good data but no records
    // field. Neither may reach the page.
    Reply<S2C_redeem_history>(
        R"({"type":"S2C_redeem_history","err":"BUSY","data":{"records":[]}})");
    Reply<S2C_redeem_history>(R"({"type":"S2C_redeem_history","err":"","data":{"type":"PP"}})");
    EXPECT_TRUE(heard.empty());
    // The order is the server's and is not sorted: time 2 stays ahead of time 1. The record whose
    // redeem_type is "AWS" is passed on too, although the request asked for type "PP".
    Reply<S2C_redeem_history>(
        R"({"type":"S2C_redeem_history","err":"","data":{"type":"PP","records":[)"
        R"({"time":2,"amount":20,"redeem_type":"AWS"},{"time":1,"amount":10,"redeem_type":"PP"}]}})");
    const auto lists = Heard<std::vector<ProjectApp::Protocol::SpecCoinRecordData>>(
        UICtrlMsg::UpdateUI_PpCardRedeemHistory);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 2u);
    EXPECT_EQ(lists[0][0].time, 2);
    EXPECT_EQ(lists[0][0].redeem_type, "AWS");
    EXPECT_EQ(lists[0][1].time, 1);
}

// A plain TEST, as the comparison is static and needs no started game.
TEST(PPCardCtrlVersion, VersionsCompareFromTheLeft) {
    struct Case {
        const char* current;
        const char* target;
        bool supported;
    };
    // The first differing part decides, compared as a number: 1.10 beats 1.9 because 10 is above
    // 9, and 3 loses to 10. When one side runs out with no difference, as 1.2 against 1.2.3, the
    // version passes. Letters do not decide: 1.a.1 against 1.b.2 falls through to 1 below 2, and
    // 1.x.9 against 1.0.1 to 9 above 1. An empty current version passes. The first part
    // 99999999999 does not fit a 32-bit integer and does not win by its size.
    const Case cases[] = {
        {"1.2", "1.2.3", true},   {"2.0", "1.5", true},     {"1.5", "2.0", false},
        {"1.2.0", "1.3", false},  {"1.10", "1.9", true},    {"3", "10", false},
        {"1.2.3", "1.2.3", true}, {"1.2.4", "1.2.3", true}, {"1.a.1", "1.b.2", false},
        {"1.x.9", "1.0.1", true}, {"", "1.0", true},        {"99999999999.0", "1.1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PPCardCtrl::IsSupportVer(c.current, c.target), c.supported)
            << c.current << " against " << c.target;
    }
}

TEST(PPCardCtrlCounterName, TheNameJoinsTheIdAndTheUpperCaseCountry) {
    // The country is put in upper case, so All and ALL share one counter and gb becomes GB. An
    // empty country gives an empty name, not one that ends in an underscore.
    EXPECT_EQ(PPCardCtrl::RedeemLimitCounterName(3, "US"), "redeem_limit_3_US");
    EXPECT_EQ(PPCardCtrl::RedeemLimitCounterName(5, "ALL"), "redeem_limit_5_ALL");
    EXPECT_EQ(PPCardCtrl::RedeemLimitCounterName(5, "All"), "redeem_limit_5_ALL");
    EXPECT_EQ(PPCardCtrl::RedeemLimitCounterName(12, "gb"), "redeem_limit_12_GB");
    EXPECT_EQ(PPCardCtrl::RedeemLimitCounterName(1, ""), "");
}

TEST_F(PPCardCtrlTest, ThePropRateIsTheIpCountrysFactor) {
    // The lower-case us still finds its factor of 0.5. A country without a factor and an empty
    // country both fall back to 1.0, and the empty one also leaves a log line.
    SetIpCountry("us");
    EXPECT_FLOAT_EQ(PPCardCtrl::PropCountRate(), 0.5f);
    SetIpCountry("ZZ");
    EXPECT_FLOAT_EQ(PPCardCtrl::PropCountRate(), 1.0f);
    SetIpCountry("");
    EXPECT_FLOAT_EQ(PPCardCtrl::PropCountRate(), 1.0f);
    EXPECT_TRUE(logs.Has("[ip_country] is null!"));
}

TEST_F(PPCardCtrlTest, TheStageSwitchTurnsWorldTapsAndTheToolkitsInputOffAndOn) {
    Engine::SceneObject* stage = Engine::SceneObject::Find("Stage");
    ASSERT_NE(stage, nullptr);
    auto* input = stage->GetComponent<Toolkit::StageInput>();
    ASSERT_NE(input, nullptr);
    QuorelCore::CameraMgr* cameras = QuorelCore::CameraMgr::Instance();
    ASSERT_NE(cameras, nullptr);
    // One call has to move both switches, the toolkit's input and the camera's world raycast; each
    // is checked in both directions so that neither can lag behind.
    ctrl->SetStageEventSystem(false);
    EXPECT_FALSE(input->Enabled());
    EXPECT_FALSE(cameras->IsEnabledWorldRaycast());
    ctrl->SetStageEventSystem(true);
    EXPECT_TRUE(input->Enabled());
    EXPECT_TRUE(cameras->IsEnabledWorldRaycast());
    // The template pages below the money module reach it through their seam.
    ASSERT_TRUE(QuorelCore::MmPageSeams::setStageEventSystem);
    // Called through the seam, the switch returns true and turns off the same input object, so the
    // seam ends at the same controller.
    EXPECT_TRUE(QuorelCore::MmPageSeams::setStageEventSystem(false));
    EXPECT_FALSE(input->Enabled());
}

}  // namespace
