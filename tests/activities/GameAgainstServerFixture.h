#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "core/startup/StartUpFixture.h"
#include "engine/app/LogConsole.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "support/DevServerProcess.h"

namespace BrixelTest {

// The game launched as the app launches it against the local game server in a process of its
// own: a new player, its frames on the manual clock, the sockets in real time.
class GameAgainstServerFixture : public StartUpFixture {
  protected:
    GameAgainstServerFixture() { Engine::LogConsole::SetCaptureLimit(1'000'000); }
    // The sockets end before the process does, so that their TLS state goes with them.
    ~GameAgainstServerFixture() override {
        QuorelCore::WSNetMgr::Instance()->Close();
        RunReal(std::chrono::milliseconds(300));
        QuorelCore::WSNetProxyMgr::Instance()->Dispose();
    }

    void StartAndLaunch() {
        ASSERT_TRUE(server.Start());
        // One address: the losing sockets of a strategy over several would outlive the test.
        const std::filesystem::path settings = server.WriteClientSettings(false);
        std::ifstream in(settings);
        QuorelCore::Json document = QuorelCore::SerializeUtil::Parse(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        document["WebSocketUrls"] = QuorelCore::Json::array({document["WebSocketUrls"][0]});
        std::ofstream(settings) << document.dump();
        ProjectApp::Settings::SetDefaultPath(settings);
        Launch();
    }

    // Frames at the app's pace until `done` holds or the real time passes.
    template <class Condition>
    bool RunUntil(Condition done, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            Run(1.0 / 45.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void RunReal(std::chrono::milliseconds time) {
        RunUntil([] { return false; }, time);
    }
    bool GameStarted() const {
        return std::find(steps.begin(), steps.end(), "Ctrl:Game_Start") != steps.end();
    }
    // The server's refusals so far.
    int Refusals() const {
        int count = 0;
        for (const std::string& line : server.Lines()) {
            count += line.find("Refused") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    DevServerProcess server;
};

}  // namespace BrixelTest
