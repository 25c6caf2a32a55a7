/*
 * Tests how the proxy manager chooses among several socket addresses and learns from the outcome.
 * Each URL has a history of scores; a connection attempt either opens all URLs at once or goes
 * through them one by one in order of their summed scores, and openings and drops feed new scores
 * back. The history is saved as JSON in the preferences and loaded again by a later manager. The
 * first tests work on the history alone, the later ones run real loopback sockets, so they wait
 * for conditions under a running engine clock.
 */
#include "net/WSNetProxyMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ChannelFixture.h"
#include "core/prefs/PrefsUtil.h"
#include "engine/time/Time.h"
#include "net/RotationConnection.h"
#include "net/SimultaneouslyConnection.h"
#include "util/json/SerializeUtil.h"

namespace {

using namespace std::chrono_literals;
using QuorelCore::ConnectionData;
using QuorelCore::PrefsUtil;
using QuorelCore::WSNetProxyMgr;
using SocketPtr = WSNetProxyMgr::SocketPtr;

// The manager with its completion recording every report.
class WSNetProxyMgrTest : public BrixelTest::ChannelFixture {
  protected:
    // Asks for the instance on each call because several tests dispose the manager midway; a
    // stored pointer would then refer to the old one.
    WSNetProxyMgr* Proxy() { return WSNetProxyMgr::Instance(); }
    // A null socket is the report of total failure, so it is recorded like a success. Both vectors
    // grow together, which pairs each report with its time.
    void Connect(const std::vector<std::string>& urls) {
        Proxy()->Connection(urls, [this](SocketPtr socket) {
            reports.push_back(socket);
            reportTimes.push_back(Engine::Time::ScaledTime());
        });
    }
    // An unknown URL gives an empty vector, which stays distinct from {0}, the history of a URL
    // that has only its placeholder.
    std::vector<int> Sort(const std::string& url) {
        const ConnectionData* data = Proxy()->FindData(url);
        return data != nullptr ? data->sort : std::vector<int>{};
    }
    // Reads the saved text and not the manager's memory, so it shows what a later manager would
    // load.
    QuorelCore::Json Stored() {
        return QuorelCore::SerializeUtil::Parse(PrefsUtil::ReadString(WSNetProxyMgr::PrefsKey));
    }

    std::vector<SocketPtr> reports;
    std::vector<float> reportTimes;
};

// Twelve values go in and the window holds ten, so 1 and 2 fall out and idx becomes 2, the
// absolute position of the first value kept. The weight is the sum of the window: 3 to 12 add up
// to 75.
TEST_F(WSNetProxyMgrTest, TheHistoryKeepsTheNewestTenAndCountsTheDroppedOnes) {
    for (int value = 1; value <= 12; ++value) {
        Proxy()->AddData("wss://a", value);
    }
    const ConnectionData* data = Proxy()->FindData("wss://a");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->idx, 2);
    EXPECT_EQ(data->sort, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(data->GetWeight(), 75);
    // AddData alone does not save.
    EXPECT_FALSE(PrefsUtil::HasKey(WSNetProxyMgr::PrefsKey));
}

TEST_F(WSNetProxyMgrTest, SetWeightReplacesByAbsolutePositionAndSavesTheWholeMap) {
    Proxy()->AddData("wss://a", 0);
    Proxy()->AddData("wss://a", 0);
    // The position argument is the absolute position plus one. Here 2 means position 1, and with
    // idx 0 that is slot 1, so {0,0} becomes {0,3}.
    Proxy()->SetWeight(2, "wss://a", 3);
    EXPECT_EQ(Sort("wss://a"), (std::vector<int>{0, 3}));
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]设置分值,url:wss://a,weight:3,3idx:1,count:2"));
    EXPECT_EQ(PrefsUtil::ReadString(WSNetProxyMgr::PrefsKey),
              R"({"wss://a":{"url":"wss://a","idx":0,"sort":[0,3]}})");

    // Position -1 appends a new value instead of replacing one.
    Proxy()->SetWeight(-1, "wss://a", -3);
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]新增分值:wss://a,-3"));
    EXPECT_EQ(Stored()["wss://a"]["sort"], QuorelCore::Json::parse("[0,3,-3]"));
}

// Slot 0 already holds 3, so the first call has nothing to write. The second shows that even an
// append does not create a history for an unknown URL.
TEST_F(WSNetProxyMgrTest, AnUnchangedValueIsNotSavedAndAnUnknownUrlIsIgnored) {
    Proxy()->AddData("wss://a", 3);
    Proxy()->SetWeight(1, "wss://a", 3);
    Proxy()->SetWeight(-1, "wss://unknown", 5);
    EXPECT_FALSE(PrefsUtil::HasKey(WSNetProxyMgr::PrefsKey));
    EXPECT_EQ(Proxy()->FindData("wss://unknown"), nullptr);
}

// Eleven values push the placeholder out and raise idx to 1. The remembered 1 stands for absolute
// position 0, so the slot is 0 - 1 = -1 and no score changes.
TEST_F(WSNetProxyMgrTest, APositionPushedOutOfTheWindowIsOnlyLoggedButTheMapIsSaved) {
    Proxy()->AddData("wss://a", 0);
    const int remembered = 1;  // the placeholder's absolute position + 1
    for (int i = 0; i < 10; ++i) {
        Proxy()->AddData("wss://a", 1);
    }
    Proxy()->SetWeight(remembered, "wss://a", 3);
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]设置分值竟然不在范围内 idx:-1"));
    EXPECT_EQ(Sort("wss://a"), std::vector<int>(10, 1));
    EXPECT_EQ(Stored()["wss://a"]["idx"], 1);
}

// Equal sums need not keep their order, because each step swaps the best entry into place. With 5,
// 5, 9 C swaps with A to give C, B, A, and the tie between B and A then leaves B ahead; a stable
// sort would give C, A, B.
TEST_F(WSNetProxyMgrTest, TheOneByOneOrderIsASelectionSortByDescendingSum) {
    struct Case {
        std::vector<int> sums;  // of A, B, C; a negative one: no history
        std::vector<std::string> order;
    };
    for (const Case& c : {Case{{5, 9, 5}, {"B", "A", "C"}}, Case{{5, 5, 9}, {"C", "B", "A"}},
                          Case{{-1, -1, -1}, {"A", "B", "C"}}, Case{{-1, 2, -1}, {"B", "A", "C"}},
                          Case{{1, 2, 3}, {"C", "B", "A"}}}) {
        // A fresh manager per row, as scores from the row before would otherwise add to the sums.
        WSNetProxyMgr::Instance()->Dispose();
        WSNetProxyMgr* proxy = WSNetProxyMgr::Instance();
        proxy->configs = {{"A", 0}, {"B", 0}, {"C", 0}};
        for (std::size_t i = 0; i < 3; ++i) {
            if (c.sums[i] >= 0) {
                proxy->AddData(std::string(1, static_cast<char>('A' + i)), c.sums[i]);
            }
        }
        EXPECT_EQ(QuorelCore::RotationConnection::Order(*proxy), c.order)
            << c.sums[0] << "," << c.sums[1] << "," << c.sums[2];
        // Order also rearranges configs itself, so the list that is then walked matches the
        // returned names.
        EXPECT_EQ(proxy->configs.front().url, c.order.front());
    }
}

TEST_F(WSNetProxyMgrTest, TheStoredHistoryDropsIncompleteEntriesAndABadTextIsIgnored) {
    PrefsUtil::WriteString(WSNetProxyMgr::PrefsKey,
                           R"({"wss://a":{"url":"wss://a","idx":4,"sort":[1,2]},)"
                           R"("wss://b":null,"wss://c":{"url":"","idx":0,"sort":[1]},)"
                           R"("wss://d":{"url":"wss://d","idx":0,"sort":null}})");
    // An empty list is enough to load the stored history, without opening a socket. Of the four
    // entries only the complete one survives: the others are null, have an empty url or have a
    // null sort.
    Connect({});
    EXPECT_EQ(Proxy()->datas->size(), 1u);
    const ConnectionData* a = Proxy()->FindData("wss://a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->idx, 4);
    EXPECT_EQ(a->sort, (std::vector<int>{1, 2}));

    WSNetProxyMgr::Instance()->Dispose();
    PrefsUtil::WriteString(WSNetProxyMgr::PrefsKey, "{not json");
    Connect({});
    EXPECT_TRUE(Log().HasContaining("加载连接数据出错:"));
    // After a text that does not parse, the map exists and is empty, which differs from the unset
    // state before loading that LogDatas reports as null.
    ASSERT_TRUE(Proxy()->datas.has_value());
    EXPECT_TRUE(Proxy()->datas->empty());
}

TEST_F(WSNetProxyMgrTest, LogDatasWritesEachUrlAndItsValues) {
    Proxy()->LogDatas();
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]datas is null!"));
    Proxy()->AddData("wss://a", 3);
    Proxy()->AddData("wss://a", -3);
    Proxy()->LogDatas();
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]Url:wss://a StartIdx:0 Count:2"));
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]SortValue: 3 -3"));
}

// The failure is not reported from inside Connect, so a caller can finish its own setup before the
// completion runs. The extra frames show that it is not repeated.
TEST_F(WSNetProxyMgrTest, AnEmptyUrlListFailsInTheNextFrame) {
    Connect({});
    EXPECT_TRUE(reports.empty());
    RunFrames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], nullptr);
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]全部连接失败!"));
    RunFrames(3);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(WSNetProxyMgrTest, TheFirstAttemptOpensAllAtOnceAndScoresTheOpeners) {
    auto first = TlsPeer();
    auto second = TlsPeer();
    const std::vector<std::string> urls{first->Url(), second->Url(), ClosedUrl()};
    Connect(urls);
    // Every placeholder is there before anything opened.
    for (const std::string& url : urls) {
        EXPECT_EQ(Sort(url), std::vector<int>{0});
    }
    // Waits for both openers to be scored, not just for the first report, because the loser opens
    // after the winner has been handed over. The real time that follows gives a wrong second
    // report the chance to show up.
    ASSERT_TRUE(RunUntil([&] {
        return Sort(urls[0]) != std::vector<int>{0} && Sort(urls[1]) != std::vector<int>{0};
    }));
    RunReal(100ms);
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_NE(reports[0], nullptr);
    EXPECT_EQ(Proxy()->currWebSocket, reports[0]);
    // Which peer opens first is a race, so winner and loser are taken from the report. The
    // winner's placeholder becomes 2, the later opener's 1, and the closed URL keeps 0.
    const std::string& winner = reports[0]->url;
    const std::string& loser = winner == urls[0] ? urls[1] : urls[0];
    EXPECT_EQ(Sort(winner), std::vector<int>{2});
    EXPECT_EQ(Sort(loser), std::vector<int>{1});
    EXPECT_EQ(Sort(urls[2]), std::vector<int>{0});
    EXPECT_EQ(Stored()[urls[2]]["sort"], QuorelCore::Json::parse("[0]"));
    EXPECT_FALSE(Log().HasContaining("全部连接失败"));
}

TEST_F(WSNetProxyMgrTest, EveryUrlFailingIsReportedOnceAsNull) {
    Connect({ClosedUrl(), ClosedUrl("ws")});
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
    RunReal(100ms);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], nullptr);
    EXPECT_TRUE(Log().Has("[WSNetProxyMgr]全部连接失败!"));
    EXPECT_TRUE(Log().Has("触发连接失败的事件!"));
}

TEST_F(WSNetProxyMgrTest, SocketsStillOpeningWhenTheManagerGoesReachNothing) {
    auto peer = TlsPeer();
    Proxy()->isFirst = false;  // one by one: a timeline that outlives the manager
    Connect({peer->Url()});
    // Disposed while the socket is still opening. The wait for the accept proves that the
    // connection did reach the peer, so the empty reports are not due to an attempt that never
    // started.
    WSNetProxyMgr::Instance()->Dispose();
    ASSERT_TRUE(peer->WaitForAccepted(1, 5s));
    RunReal(300ms);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(Log().HasContaining("[WSNetProxyMgr]触发连接成功的事件!"));
}

// A first attempt whose socket the far side then drops: the drop lowers the
// URL's weight and the next attempt goes one by one.
class WSNetProxyMgrDropTest : public WSNetProxyMgrTest {
  protected:
    // Returns once the manager has noticed the drop, not merely once the peer has cut the line.
    // The peer must be the one behind the socket that was reported, or isDropped would not be set.
    void ConnectAndDrop(const std::vector<std::string>& urls, BrixelTest::LoopbackPeer& peer) {
        Connect(urls);
        ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
        ASSERT_NE(reports.back(), nullptr);
        peer.Drop();
        ASSERT_TRUE(RunUntil([&] { return Proxy()->isDropped; }));
    }
};

// The success turned the placeholder into 3, and the drop is appended as -3 instead of overwriting
// it, so the URL's sum is back at 0. Close code 1006 is WebSocket's code for a connection that
// ended without a close frame.
TEST_F(WSNetProxyMgrDropTest, ADropOfTheLiveSocketCountsMinusThree) {
    auto peer = TlsPeer();
    ConnectAndDrop({peer->Url()}, *peer);
    EXPECT_EQ(Sort(peer->Url()), (std::vector<int>{3, -3}));
    EXPECT_TRUE(Log().HasContaining("连接被关闭:True closeCode:1006 message:"));
    EXPECT_TRUE(Log().HasContaining("掉线降权重!" + peer->Url()));
}

TEST_F(WSNetProxyMgrDropTest, AfterADropAllAtOnceReturnsOnlyAfterThreeHundredSeconds) {
    auto peer = TlsPeer();
    ConnectAndDrop({peer->Url()}, *peer);
    const float stamp = Proxy()->lastSimultaneouslyTime;

    RunFor(100);
    // An empty list after an earlier attempt reuses the URLs already known, which is why this call
    // gets a live socket. Only about 100 of the 300 seconds have passed, so it goes one by one.
    Connect({});
    EXPECT_NE(dynamic_cast<QuorelCore::RotationConnection*>(Proxy()->connectionBehavior.get()),
              nullptr);
    ASSERT_TRUE(RunUntil([&] { return reports.size() == 2; }));
    ASSERT_NE(reports[1], nullptr);
    // The one-by-one success on position 0 writes nothing.
    EXPECT_EQ(Sort(peer->Url()), (std::vector<int>{3, -3}));
    EXPECT_FLOAT_EQ(Proxy()->lastSimultaneouslyTime, stamp);

    peer->Drop();
    ASSERT_TRUE(RunUntil([&] { return Proxy()->isDropped; }));
    // Runs just the time still missing, so the clock stands about 301 seconds after the stamp
    // however long the steps above took. The one-by-one attempt has not moved that stamp.
    RunFor(301 - (Engine::Time::ScaledTime() - stamp));
    ASSERT_GT(Engine::Time::ScaledTime() - stamp, 300.0f);
    Connect({});
    EXPECT_NE(
        dynamic_cast<QuorelCore::SimultaneouslyConnection*>(Proxy()->connectionBehavior.get()),
        nullptr);
    EXPECT_FLOAT_EQ(Proxy()->lastSimultaneouslyTime, Engine::Time::ScaledTime());
}

// The sums 9, 8 and 0 put the open peer at position 2, so with one opening every two seconds its
// turn comes at 2 * 2 = 4 seconds. Its late success appends 5 to the existing 0; this way of
// connecting writes no placeholder first.
TEST_F(WSNetProxyMgrDropTest, OneByOneOpensEveryTwoSecondsAndScoresALatePosition) {
    auto third = TlsPeer();
    // A history that puts the two closed URLs ahead, and a recent drop.
    const std::vector<std::string> urls{ClosedUrl(), ClosedUrl("ws"), third->Url()};
    Proxy()->AddData(urls[0], 9);
    Proxy()->AddData(urls[1], 8);
    Proxy()->AddData(urls[2], 0);
    Proxy()->isFirst = false;
    Proxy()->isDropped = true;
    // A stamp of now keeps the 300 seconds from having passed, and with isFirst off this forces
    // the one-by-one attempt.
    Proxy()->lastSimultaneouslyTime = Engine::Time::ScaledTime();
    const float start = Engine::Time::ScaledTime();
    Connect(urls);
    ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
    ASSERT_NE(reports[0], nullptr);
    EXPECT_EQ(reports[0]->url, third->Url());
    EXPECT_EQ(reports[0]->idx, 2);
    // Opened at 4 s, after the two failures at 0 and 2 s.
    EXPECT_GE(reportTimes[0] - start, 4.0f);
    EXPECT_EQ(Sort(third->Url()), (std::vector<int>{0, 5}));
    EXPECT_EQ(Stored()[third->Url()]["sort"], QuorelCore::Json::parse("[0,5]"));
    EXPECT_FALSE(Log().HasContaining("全部连接失败"));
}

}  // namespace
