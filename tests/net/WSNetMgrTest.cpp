#include "net/WSNetMgr.h"

#include <gtest/gtest.h>

#include <any>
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
