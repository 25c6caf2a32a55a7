/*
 * Checks the manager's state announcements, its address check, its two message registries and its
 * log ignore lists. The tests use the singleton directly, without a fixture, so what one sets or
 * registers lives on in the manager until Dispose; the registry tests therefore end with that
 * call.
 */
#include "net/WSNetMgr.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"
#include "net/protocol/C2SJsonProto.h"
#include "net/protocol/S2CJsonProto.h"

namespace {

using QuorelCore::WSNetMgr;
using QuorelCore::WSNetState;

// Assigning a state that is already set is announced again, so a listener must not take the event
// as proof of a change. The payload has to hold exactly a WSNetState, as any_cast throws on
// another type, even on the same number as an int.
TEST(WSNetMgrTest, EveryStateAssignmentIsAnnouncedWithTheStateAsPayload) {
    std::vector<WSNetState> seen;
    QuorelCore::AppDispatcher::Instance()->AddListener(
        QuorelCore::AppMsg::Net_StateUpdate,
        QuorelCore::Listener<std::any>::FromFunction(
            [&seen](const std::any& state) { seen.push_back(std::any_cast<WSNetState>(state)); }));

    WSNetMgr::Instance()->SetState(WSNetState::ConfigParseError);
    WSNetMgr::Instance()->SetState(WSNetState::ConfigParseError);

    EXPECT_EQ(WSNetState::ConfigParseError, WSNetMgr::Instance()->State());
    // Pins the number behind the name, so inserting an enumerator ahead of it fails here.
    EXPECT_EQ(11, static_cast<int>(WSNetMgr::Instance()->State()));
    EXPECT_EQ((std::vector<WSNetState>{WSNetState::ConfigParseError, WSNetState::ConfigParseError}),
              seen);
}

TEST(WSNetMgrTest, AddressesAreSecureWebSocketOnesOnlyWhenEveryOneIs) {
    struct Case {
        std::vector<std::string> urls;
        bool wss;
    };
    for (const Case& c : {Case{{}, true}, Case{{"wss://a:1", "wss://b"}, true},
                          Case{{"wss://a", "ws://b"}, false}, Case{{"http://a"}, false}}) {
        QuorelCore::AppFacade_Frame::WebSocketUrls = c.urls;
        EXPECT_EQ(c.wss, WSNetMgr::Instance()->IsAppWssUrl()) << c.urls.size();
    }
}

}  // namespace

namespace {

struct ProbeData {
    int32_t count = 7;
    std::string name = "none";

    static constexpr auto JsonFields = QuorelCore::FieldList{
        BRIXEL_JSON_FIELD(ProbeData, count),
        BRIXEL_JSON_FIELD(ProbeData, name),
    };
};

struct S2C_probe : QuorelCore::S2CJsonProto<ProbeData> {
    S2C_probe() { type = "S2C_probe"; }
};
struct S2C_bare : QuorelCore::BaseS2CJsonProto {
    S2C_bare() { type = "S2C_bare"; }
};
struct C2S_probe : QuorelCore::C2SJsonProto<ProbeData> {
    // Requests hand their name to the base constructor, whereas the reply probes above assign type
    // in their own constructor body.
    C2S_probe() : C2SJsonProto("C2S_probe") {}
};
struct C2S_bare : QuorelCore::BaseC2SJsonProto {
    C2S_bare() : BaseC2SJsonProto("C2S_bare") {}
};

// Registering "S2C_a" again with another type changes neither the stored reader nor the order of
// names. Request types under the same key land in a separate table with the same first-wins rule.
TEST(WSNetMgrRegistryTest, TheFirstRegistrationOfANameWinsAndKeepsItsPlace) {
    WSNetMgr* net = WSNetMgr::Instance();
    net->RegisterS2CProtoType<S2C_probe>("S2C_a");
    net->RegisterS2CProtoType<S2C_bare>("S2C_b");
    net->RegisterS2CProtoType<S2C_bare>("S2C_a");
    net->RegisterC2SProtoType<C2S_bare>("S2C_a");
    net->RegisterC2SProtoType<C2S_probe>("S2C_a");

    ASSERT_NE(net->GetS2CProtoType("S2C_a"), nullptr);
    // An empty object is enough to make the reader build its record, and the cast then tells which
    // of the two registered types it belongs to.
    const auto read = net->GetS2CProtoType("S2C_a")(QuorelCore::Json::object());
    EXPECT_NE(dynamic_cast<S2C_probe*>(read.get()), nullptr);
    EXPECT_EQ(net->S2CProtoNames(), (std::vector<std::string_view>{"S2C_a", "S2C_b"}));
    // The request table is a table of its own.
    ASSERT_NE(net->GetC2SProtoType("S2C_a"), nullptr);
    // The key and the record's own name are independent: the factory stored under "S2C_a" builds a
    // record that calls itself "C2S_bare".
    EXPECT_EQ(net->GetC2SProtoType("S2C_a")()->type, "C2S_bare");
    EXPECT_EQ(net->GetC2SProtoType("S2C_b"), nullptr);
    EXPECT_EQ(net->GetS2CProtoType("s2c_a"), nullptr) << "names are case-sensitive";
    WSNetMgr::Instance()->Dispose();
}

TEST(WSNetMgrRegistryTest, LogIgnoreListsTakeEachNameOnceAndTheSharedListSeesLaterAdditions) {
    WSNetMgr* net = WSNetMgr::Instance();
    // Taken before the first registration on purpose: the names must be appended to this same
    // vector. Replacing the list with a new one would leave holders of the pointer with the old
    // contents.
    std::shared_ptr<const std::vector<std::string>> shared = net->s2cProtoLogIgnoreList;
    net->RegisterS2CProtoLogIgnore("S2C_heartbeat");
    net->RegisterS2CProtoLogIgnore("S2C_heartbeat");
    net->RegisterC2SProtoLogIgnore("C2S_heartbeat");

    EXPECT_EQ(*shared, std::vector<std::string>{"S2C_heartbeat"});
    EXPECT_EQ(net->c2sProtoLogIgnoreList, std::vector<std::string>{"C2S_heartbeat"});
    WSNetMgr::Instance()->Dispose();
}

}  // namespace
