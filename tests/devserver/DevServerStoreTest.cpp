#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

using Clock = std::chrono::steady_clock;

// The server's database held by this process, as another program (a backup, a viewer) could
// hold it: no other connection may write while the lock is held.
class DatabaseLock {
  public:
    explicit DatabaseLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~DatabaseLock() {
        Release();
        sqlite3_close(db_);
    }
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    bool Held() const { return held_; }
    void Release() {
        if (std::exchange(held_, false)) {
            sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
    }

  private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

class DevServerStore : public DevServerFixture {
  protected:
    void SetUp() override {
        StartServer();
        client = Connect();
        ASSERT_TRUE(client);
        uid = LogIn(*client, std::nullopt).value("uid", "");
        ASSERT_FALSE(uid.empty());
    }

    std::unique_ptr<BrixelTest::DevServerClient> client;
    std::string uid;
};

struct Write {
    const char* type;
    Json data;
};

const std::vector<Write>& Writes() {
    static const std::vector<Write> writes = {
        {"update_credit", Json{{"change", 1000},
                               {"from", "CoinTask1_3_reward"},
                               {"conf_pos", {"CoinTask1", 3, "reward"}}}},
        {"preferences", Json{{"data_ver", 2}, {"gpCardCurrentLevel", 4}}},
        {"set_personal", Json{{"nick", "Locked"}}},
        {"timer_add", Json{{"id", "locked"}, {"timeout", 120}, {"data", {{"tag", "t"}}}}},
    };
    return writes;
}

// With the database held by another process, each write waits out the store's busy time and
// fails: every one is still answered, with the store's error, and the network is not held
// meanwhile (another client's heartbeat is answered at once). Once the lock goes the same writes
// succeed.
TEST_F(DevServerStore, ALockedDatabaseAnswersEveryWriteWithAnErrorAndHoldsNoHeartbeat) {
    DatabaseLock lock(server.DataDir() / "devserver.sqlite");
    ASSERT_TRUE(lock.Held());
    for (const Write& write : Writes()) {
        ASSERT_TRUE(Send(*client, std::string("C2S_") + write.type, write.data));
    }
    // Another player's heartbeat, while the store waits on the lock.
    auto other = Connect();
    ASSERT_TRUE(other);
    const auto start = Clock::now();
    ASSERT_TRUE(Send(*other, "C2S_heartbeat", Json()));
    EXPECT_TRUE(NextOf(*other, "S2C_heartbeat", std::chrono::seconds(1)));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    for (const Write& write : Writes()) {
        const std::optional<Json> reply =
            NextOf(*client, std::string("S2C_") + write.type, std::chrono::seconds(15));
        ASSERT_TRUE(reply) << write.type;
        EXPECT_EQ((*reply)["err"], "SERVER STORE FAILED") << write.type;
    }
    lock.Release();
    for (const Write& write : Writes()) {
        ASSERT_TRUE(Send(*client, std::string("C2S_") + write.type, write.data));
        const std::optional<Json> reply = NextOf(*client, std::string("S2C_") + write.type);
        ASSERT_TRUE(reply) << write.type;
        EXPECT_EQ((*reply)["err"], "") << write.type;
    }
}

// Replies leave only after their commit, grouped or not: whatever was answered survives the
// server's sudden end.
TEST_F(DevServerStore, EveryAnsweredWriteOfManyClientsSurvivesAKill) {
    constexpr int Clients = 20;
    std::vector<std::unique_ptr<BrixelTest::DevServerClient>> clients;
    std::vector<std::string> uids;
    for (int i = 0; i < Clients; ++i) {
        clients.push_back(Connect());
        ASSERT_TRUE(clients.back());
        uids.push_back(LogIn(*clients.back(), std::nullopt).value("uid", ""));
    }
    for (int i = 0; i < Clients; ++i) {
        ASSERT_TRUE(Send(*clients[i], "C2S_set_personal", Json{{"nick", "n" + std::to_string(i)}}));
    }
    for (int i = 0; i < Clients; ++i) {
        const std::optional<Json> reply = NextOf(*clients[i], "S2C_set_personal");
        ASSERT_TRUE(reply);
        ASSERT_EQ((*reply)["err"], "");
    }
    server.Kill();
    clients.clear();
    ASSERT_TRUE(server.Restart());
    for (int i = 0; i < Clients; ++i) {
        auto again = Connect();
        ASSERT_TRUE(again);
        EXPECT_EQ(LogIn(*again, uids[i])["personal"]["nick"], "n" + std::to_string(i));
    }
}

}  // namespace
}  // namespace DevServerTests
