#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

#include "util/json/JsonFwd.h"

namespace DevServerTests {

using QuorelCore::Json;

// A server of its own per test, clients on it, and the frames read the way
// a client reads them.
class DevServerFixture : public ::testing::Test {
  public:
    // The settings' cipher values.
    static const std::string& Key();
    static const std::string& IVector();

  protected:
    void SetUp() override;

    // Starts `server` with these options (the fixture starts none itself).
    void StartServer(BrixelTest::DevServerProcess::Options options = {});

    // A client on the TLS port, or on the cleartext one when `plain`.
    std::unique_ptr<BrixelTest::DevServerClient> Connect(bool plain = false,
                                                         const std::string& path = "/8006/");
    // A client the server has registered: its upgrade completes on the server a moment after
    // the client sees it, and a push or fault sent to every client before that would miss it.
    // One heartbeat round trip settles it.
    std::unique_ptr<BrixelTest::DevServerClient> ConnectRegistered();
    static bool Send(BrixelTest::DevServerClient& client, const std::string& type,
                     const Json& data);
    // The next message as JSON (text, or a server binary frame decoded with
    // the client's codecs); null when none came or it is not JSON.
    static std::optional<Json> Next(BrixelTest::DevServerClient& client,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Messages up to the first of this type, which is returned.
    static std::optional<Json> NextOf(BrixelTest::DevServerClient& client, const std::string& type,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // A login request as the client builds it: `uid` null for a new player.
    static Json LoginRequest(const std::optional<std::string>& uid, bool secure = true);
    // Connects, logs in and returns the reply's data.
    Json LogIn(BrixelTest::DevServerClient& client, const std::optional<std::string>& uid);

    static std::vector<std::string> Keys(const Json& object);
    // The `from` a client writes for a report justified by `position` (its items joined by "_"),
    // or the table name alone for a report without a position.
    static std::string From(const Json& position, const std::string& table = "");
    // A C2S_update_credit's data as the client builds it.
    static Json CreditReport(int64_t change, const Json& position, const std::string& table = "");

    BrixelTest::DevServerProcess server;
};

}  // namespace DevServerTests
