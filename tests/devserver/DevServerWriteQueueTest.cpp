#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"

namespace DevServerTests {
namespace {

class DevServerWriteQueue : public DevServerFixture {
  protected:
    void SetUp() override { StartServer(); }
};

// A login request of some hundred bytes is answered with the whole configuration set. A client
// that sends many and reads none must not make the server keep every answer: it is closed with
// 1008 once its waiting replies pass the bound.
TEST_F(DevServerWriteQueue, AClientThatDoesNotReadIsClosedWith1008) {
    auto client = Connect();
    ASSERT_TRUE(client);
    const std::string uid = LogIn(*client, std::nullopt).value("uid", "");
    ASSERT_FALSE(uid.empty());
    const std::size_t from = server.Lines().size();
    // Some 20 KB each (the set's zip): well past what the sockets' buffers hold and the bound
    // together.
    constexpr int Requests = 1500;
    for (int i = 0; i < Requests; ++i) {
        ASSERT_TRUE(Send(*client, "C2S_reg_login", LoginRequest(uid)));
    }
    EXPECT_TRUE(server.WaitForLine("Closed a connection: over", from, std::chrono::seconds(60)));
    int replies = 0;
    while (client->Read(std::chrono::seconds(5))) {
        ++replies;
    }
    EXPECT_TRUE(client->Closed());
    EXPECT_EQ(client->CloseCode(), 1008);
    EXPECT_LT(replies, Requests);
    // Others are still served, once the requests already taken in are done.
    auto other = Connect();
    ASSERT_TRUE(other);
    ASSERT_TRUE(Send(*other, "C2S_reg_login", LoginRequest(uid)));
    const std::optional<Json> reply = NextOf(*other, "S2C_reg_login", std::chrono::seconds(90));
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["data"]["uid"], uid);
}

}  // namespace
}  // namespace DevServerTests
