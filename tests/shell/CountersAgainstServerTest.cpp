#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "native/common/CommonGlobal.h"
#include "shell/PlayAgainstServerFixture.h"

namespace {

using namespace std::chrono_literals;

// The counters on screen read against the balances the server reported.
class CountersAgainstServerTest : public BrixelTest::PlayAgainstServerFixture {};

TEST_F(CountersAgainstServerTest, ALevelPassShowsTheServersBalancesOnTheTitleBar) {
    StartAndLaunch();
    ASSERT_TRUE(RunUntil([&] { return GameStarted() && Bar() != nullptr; }, 60s));
    // With the gift switch off the level's chest pays coins: declining its cash pays nothing.
    ASSERT_EQ(server.Command("gifts-switch off"), "ok");
    ASSERT_TRUE(RunUntil([] { return !ProjectApp::CommonGlobal::Instance()->GiftSwitch(); }));
    ASSERT_TRUE(IntoPlay());
    ASSERT_TRUE(PassLevel()) << "level 1 did not end in its chest";
    const int32_t before = ProjectApp::PreferencesMgr::Instance()->credit;
    EXPECT_EQ(CoinText(), CoinBalance());
    ASSERT_TRUE(CollectChestCoins());
    // The server's reply, then the coins' flight landing at the counter.
    ASSERT_TRUE(RunUntil(
        [&] { return ProjectApp::PreferencesMgr::Instance()->credit > before && !Chest(); }, 30s))
        << "credit " << ProjectApp::PreferencesMgr::Instance()->credit;
    RunReal(500ms);
    EXPECT_EQ(CoinText(), CoinBalance()) << "from " << before;
    EXPECT_EQ(CashText(), CashBalance());
    EXPECT_EQ(Refusals(), 0);

    // Cash the server pushes reaches the cash counter in the frame that reads it.
    ASSERT_EQ(server.Command("gifts-switch on"), "ok");
    ASSERT_TRUE(RunUntil([] { return ProjectApp::CommonGlobal::Instance()->GiftSwitch(); }));
    const std::string cash = CashText();
    ASSERT_EQ(server.Command("cash 2"), "ok");
    ASSERT_TRUE(RunUntil([&] { return CashBalance() != cash; }, 10s));
    EXPECT_EQ(CashText(), CashBalance());
}

}  // namespace
