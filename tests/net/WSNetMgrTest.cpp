#include "net/WSNetMgr.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/app/AppFacade_Frame.h"
#include "core/bus/AppDispatcher.h"
#include "core/msg/AppMsg.h"

namespace {

using QuorelCore::WSNetMgr;
using QuorelCore::WSNetState;

TEST(WSNetMgrTest, EveryStateAssignmentIsAnnouncedWithTheStateAsPayload) {
    std::vector<WSNetState> seen;
    QuorelCore::AppDispatcher::Instance()->AddListener(
        QuorelCore::AppMsg::Net_StateUpdate,
        QuorelCore::Listener<std::any>::FromFunction(
            [&seen](const std::any& state) { seen.push_back(std::any_cast<WSNetState>(state)); }));

    WSNetMgr::Instance()->SetState(WSNetState::ConfigParseError);
    WSNetMgr::Instance()->SetState(WSNetState::ConfigParseError);

    EXPECT_EQ(WSNetState::ConfigParseError, WSNetMgr::Instance()->State());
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

struct FirstRecord {};
struct SecondRecord {};

TEST(WSNetMgrRegistryTest, TheFirstRegistrationOfANameWinsAndKeepsItsPlace) {
    WSNetMgr* net = WSNetMgr::Instance();
    net->RegisterS2CProtoType<FirstRecord>("S2C_a");
    net->RegisterS2CProtoType<SecondRecord>("S2C_b");
    net->RegisterS2CProtoType<SecondRecord>("S2C_a");
    net->RegisterC2SProtoType<SecondRecord>("S2C_a");

    ASSERT_NE(net->GetS2CProtoType("S2C_a"), nullptr);
    EXPECT_EQ(*net->GetS2CProtoType("S2C_a"), typeid(FirstRecord));
    EXPECT_EQ(net->S2CProtoNames(), (std::vector<std::string_view>{"S2C_a", "S2C_b"}));
    // The request table is a table of its own.
    EXPECT_EQ(*net->GetC2SProtoType("S2C_a"), typeid(SecondRecord));
    EXPECT_EQ(net->GetC2SProtoType("S2C_b"), nullptr);
    WSNetMgr::Instance()->Dispose();
}

TEST(WSNetMgrRegistryTest, LogIgnoreListsTakeEachNameOnceAndTheSharedListSeesLaterAdditions) {
    WSNetMgr* net = WSNetMgr::Instance();
    std::shared_ptr<const std::vector<std::string>> shared = net->s2cProtoLogIgnoreList;
    net->RegisterS2CProtoLogIgnore("S2C_heartbeat");
    net->RegisterS2CProtoLogIgnore("S2C_heartbeat");
    net->RegisterC2SProtoLogIgnore("C2S_heartbeat");

    EXPECT_EQ(*shared, std::vector<std::string>{"S2C_heartbeat"});
    EXPECT_EQ(net->c2sProtoLogIgnoreList, std::vector<std::string>{"C2S_heartbeat"});
    WSNetMgr::Instance()->Dispose();
}

}  // namespace
