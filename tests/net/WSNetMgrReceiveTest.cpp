/*
 * Feeds raw JSON texts to the network manager and checks what becomes of them: a typed record in
 * the bus queue, or a dropped text with a log entry. A text passes through ReceiveProtoMsg, which
 * finds the record type by the text's "type" member and queues the decoded record; listeners see
 * it once Deliver runs the batch. The fixture registers two probe records and counts parse error
 * events on the application dispatcher. Manager, bus, channel and game-start flag are
 * process-wide, so SetUp and TearDown put them into a known state around each test.
 */
#include <gtest/gtest.h>

#include "net/ProtoLogMask.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/msg/AppMsg.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/protocol/S2CJsonProto.h"
#include "support/EngineFixture.h"

namespace {

using QuorelCore::BaseS2CJsonProto;
using QuorelCore::WSNetMgr;
using QuorelCore::WSNetState;

// The defaults 7 and "none" differ from the 0 and "" of plain value initialisation, so a test can
// tell a member missing from the text from one that was read as zero or empty.
struct PushData {
    int32_t count = 7;
    std::string name = "none";
    int64_t time = 0;

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(PushData, count),
        BRIXEL_JSON_FIELD(PushData, name),
        BRIXEL_JSON_FIELD(PushData, time),
    };
};

struct S2C_push_probe : QuorelCore::S2CJsonProto<PushData> {
    S2C_push_probe() { type = "S2C_push_probe"; }
};

// A login reply stand-in: registered under the login reply's name.
struct S2C_login_probe : QuorelCore::S2CJsonProto<PushData> {
    S2C_login_probe() { type = "S2C_reg_login"; }
};

// Listens on two sides: the bus listeners note delivered records, and the dispatcher listener
// counts the event raised when a broken text stops the login. The second has to stay at zero for
// texts that are merely dropped.
class WSNetMgrReceiveTest : public BrixelTest::EngineFixture {
  protected:
    void SetUp() override {
        // Texts are logged in this channel. Under NetRelease the same drops leave no entry, so the
        // log expectations depend on this line.
        QuorelCore::Channel::CurrType = QuorelPlugin::ChannelType::LocalDebug;
        QuorelCore::AppGlobal::IsGameStart = false;
        net_->RegisterS2CProtoType<S2C_push_probe>("S2C_push_probe");
        net_->RegisterS2CProtoType<S2C_login_probe>("S2C_reg_login");
        bus_->AddListener("S2C_push_probe", Keep());
        bus_->AddListener("S2C_reg_login", Keep());
        QuorelCore::AppDispatcher::Instance()->AddListener(
            QuorelCore::AppMsg::WebSocket_PreferencesParseError, parseErrorListener_);
    }
    void TearDown() override {
        // The listener captures this fixture while the dispatcher outlives it, so it has to go
        // before the members are destroyed. It is kept as a member so that the same listener is
        // handed to AddListener and RemoveListener.
        QuorelCore::AppDispatcher::Instance()->RemoveListener(
            QuorelCore::AppMsg::WebSocket_PreferencesParseError, parseErrorListener_);
        QuorelCore::AppGlobal::IsGameStart = false;
        net_->Dispose();
    }

    // Notes the address and not the record, because the bus passes a reference that is good for
    // the length of the call. Tests that need field values add a listener of their own and read
    // them inside it.
    QuorelCore::WSNetDispatcher::ListenerType Keep() {
        return QuorelCore::WSNetDispatcher::ListenerType::FromFunction(
            [this](const BaseS2CJsonProto& m) { delivered_.push_back(&m); });
    }
    // The records the text's decoding queued, delivered now; only their addresses stay valid
    // (and only while the test holds the record).
    std::vector<const BaseS2CJsonProto*> Deliver() {
        // Clearing first makes the result the records of this batch alone, not those of an earlier
        // call.
        delivered_.clear();
        bus_->HandleBatch();
        return delivered_;
    }

    WSNetMgr* net_ = WSNetMgr::Instance();
    QuorelCore::WSNetDispatcher* bus_ = QuorelCore::WSNetDispatcher::Instance();
    std::vector<const BaseS2CJsonProto*> delivered_;
    int parseErrorEvents_ = 0;
    QuorelCore::Listener<std::any> parseErrorListener_ =
        QuorelCore::Listener<std::any>::FromFunction(
            [this](const std::any&) { ++parseErrorEvents_; });
};

// Covers four member cases in one text: an unknown member is skipped, a null "err" reads as the
// empty string, the missing "count" keeps its default 7, and a "time" beyond 32 bits arrives
// whole.
TEST_F(WSNetMgrReceiveTest,
       ARegisteredTextBecomesItsRecordWithTheRawTextAndDefaultsForMissingMembers) {
    const std::string text =
        R"({"extra":1,"type":"S2C_push_probe","err":null,"data":{"name":"x","time":4102444800123}})";
    net_->ReceiveProtoMsg(text);

    // One record is waiting and no listener has run yet, so the listener added below still sees
    // it.
    ASSERT_EQ(bus_->QueuedCount(), 1u);
    bool checked = false;
    bus_->AddOnceListener(
        "S2C_push_probe",
        QuorelCore::WSNetDispatcher::ListenerType::FromFunction([&](const BaseS2CJsonProto& m) {
            // An ASSERT inside a lambda leaves only the lambda, and the test body would go on. The
            // checked flag, set on the last line, proves that the listener ran to its end.
            const auto* push = dynamic_cast<const S2C_push_probe*>(&m);
            ASSERT_NE(push, nullptr);
            EXPECT_EQ(push->type, "S2C_push_probe");
            EXPECT_EQ(push->err, "");
            EXPECT_EQ(push->GetJson(), text);
            ASSERT_NE(push->data, nullptr);
            EXPECT_EQ(push->data->count, 7);
            EXPECT_EQ(push->data->name, "x");
            EXPECT_EQ(push->data->time, 4102444800123);
            checked = true;
        }));
    EXPECT_EQ(Deliver().size(), 1u);
    EXPECT_TRUE(checked);
    EXPECT_EQ(net_->State(), WSNetState::None);
}

TEST_F(WSNetMgrReceiveTest, AnUnregisteredNameIsAWarningAndDropped) {
    // Logining is the state in which an unreadable text may end the login, so an unchanged state
    // shows that an unknown name is not handled as that failure.
    net_->SetState(WSNetState::Logining);
    net_->ReceiveProtoMsg(R"({"type":"S2C_nobody","data":{}})");

    EXPECT_EQ(bus_->QueuedCount(), 0u);
    EXPECT_TRUE(
        Log().Has("[WSNetMgr]ReceiveProtoMsg: S2C_nobody No Registered Message, "
                  "Json:\n{\"type\":\"S2C_nobody\","
                  "\"data\":{}}"));
    EXPECT_EQ(net_->State(), WSNetState::Logining);
    EXPECT_EQ(parseErrorEvents_, 0);
}

TEST_F(WSNetMgrReceiveTest,
       UnreadableTextsAreDroppedAndOnlyABrokenLoginReplyBeforeStartStopsTheStart) {
    // One text with the situation it arrives in. loggedName is the name expected in the error
    // entry, "null" when none could be read; parseError decides both the expected state and the
    // expected number of events.
    struct Case {
        const char* text;
        bool gameStarted;
        WSNetState before;
        const char* loggedName;
        bool parseError;
    };
    // 4294967296 is 2^32, which cut down to int32_t would be 0; that row expects the whole record
    // to be refused instead of a wrapped count. The rows without a readable name differ in game
    // start and state, since both decide whether the text counts as the login reply.
    const Case cases[] = {
        // The login reply with a member of the wrong kind.
        {R"({"type":"S2C_reg_login","data":{"count":"9"}})", false, WSNetState::Logining,
         "S2C_reg_login", true},
        {R"({"type":"S2C_reg_login","data":{"count":"9"}})", true, WSNetState::LoginSuccess,
         "S2C_reg_login", false},
        // A push that does not read before start cannot block it.
        {R"({"type":"S2C_push_probe","data":{"time":"now"}})", false, WSNetState::Logining,
         "S2C_push_probe", false},
        {R"({"type":"S2C_push_probe","data":{"count":4294967296}})", false, WSNetState::Logining,
         "S2C_push_probe", false},
        // No readable name: the login reply only while logging in.
        {"not json", false, WSNetState::Logining, "null", true},
        {R"([1,2])", false, WSNetState::Logining, "null", true},
        {R"({"data":{}})", false, WSNetState::Logining, "null", true},
        {R"({"type":null})", false, WSNetState::Logining, "null", true},
        {R"({"type":5})", false, WSNetState::Logining, "null", true},
        {R"({"type":null})", false, WSNetState::Connected, "null", false},
        {"not json", true, WSNetState::Logining, "null", false},
        {"", false, WSNetState::Connected, "null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log and the counter are reset for each row because exactly one error and at most one
        // event are expected. The state is set again too, as the row before may have left
        // PreferencesParseError behind.
        Log().Clear();
        parseErrorEvents_ = 0;
        QuorelCore::AppGlobal::IsGameStart = c.gameStarted;
        net_->SetState(c.before);

        net_->ReceiveProtoMsg(c.text);

        EXPECT_EQ(bus_->QueuedCount(), 0u);
        EXPECT_EQ(net_->State(), c.parseError ? WSNetState::PreferencesParseError : c.before);
        EXPECT_EQ(parseErrorEvents_, c.parseError ? 1 : 0);
        const auto errors = Log().Texts(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 can match only at the start, so this is a prefix check; the
        // exception's own wording after it stays free.
        EXPECT_EQ(
            errors[0].rfind(
                std::string("[WSNetMgr]ReceiveProtoMsg: ") + c.loggedName + " Exception: ", 0),
            0u)
            << errors[0];
        // The text is logged as the mask shows it: a text that does not parse by its length.
        EXPECT_NE(errors[0].find(" Json:\n" + QuorelCore::ProtoLogMask::Mask(c.text)),
                  std::string::npos)
            << errors[0];
    }
}

// Sends one text of each kind of drop, an unregistered name and a member of the wrong kind. Both
// entries would contain "ReceiveProtoMsg", so one search covers the warning and the error.
TEST_F(WSNetMgrReceiveTest, NothingIsLoggedInTheReleaseChannelButTheDropStands) {
    QuorelCore::Channel::CurrType = QuorelPlugin::ChannelType::NetRelease;
    net_->ReceiveProtoMsg(R"({"type":"S2C_nobody"})");
    net_->ReceiveProtoMsg(R"({"type":"S2C_push_probe","data":{"count":true}})");
    // The channel is static and is put back before the expectations, so a failing one cannot leave
    // the release channel set.
    QuorelCore::Channel::CurrType = QuorelPlugin::ChannelType::LocalDebug;

    EXPECT_EQ(bus_->QueuedCount(), 0u);
    EXPECT_FALSE(Log().HasContaining("ReceiveProtoMsg"));
}

TEST_F(WSNetMgrReceiveTest, NullDataReadsAsNoPayloadAndIsStillDelivered) {
    net_->ReceiveProtoMsg(R"({"type":"S2C_push_probe","err":"busy","data":null})");
    std::string seen;
    bus_->AddOnceListener(
        "S2C_push_probe",
        QuorelCore::WSNetDispatcher::ListenerType::FromFunction([&seen](const BaseS2CJsonProto& m) {
            const auto* push = dynamic_cast<const S2C_push_probe*>(&m);
            // Folds three facts into one string: the record type, the error text and whether a
            // payload exists. "busy" with null data gives "busy+null"; a record of another type
            // would give "other".
            seen = push == nullptr ? "other" : m.err + (push->data ? "+data" : "+null");
        }));
    EXPECT_EQ(Deliver().size(), 1u);
    EXPECT_EQ(seen, "busy+null");
}

// A record without a text gets one serialised from its fields, while a text set beforehand is left
// alone. The expected text holds "json":"" because it is written while the record's own text is
// still empty.
TEST_F(WSNetMgrReceiveTest, ASimulatedRecordIsQueuedWithItsOwnTextUnlessItHasOne) {
    auto built = std::make_shared<S2C_push_probe>();
    built->data = std::make_shared<PushData>();
    built->data->count = 3;
    net_->SimulationServerSendProto(built);
    EXPECT_EQ(
        built->GetJson(),
        R"({"type":"S2C_push_probe","err":"","json":"","data":{"count":3,"name":"none","time":0}})");

    auto carried = std::make_shared<S2C_push_probe>();
    carried->SetJson(R"({"type":"S2C_push_probe"})");
    net_->SimulationServerSendProto(carried);
    EXPECT_EQ(carried->GetJson(), R"({"type":"S2C_push_probe"})");

    // The test still holds both shared pointers, so the addresses can be compared after the batch.
    // Equal addresses in this order show that the records themselves are queued, first in first
    // out, and not copies.
    const auto delivered = Deliver();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0], built.get());
    EXPECT_EQ(delivered[1], carried.get());
}

}  // namespace
