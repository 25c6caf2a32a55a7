#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/app/Settings.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/StartUpFixture.h"
#include "engine/time/Time.h"
#include "native/BaseChannel.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/WSNetProxyMgr.h"
#include "presentation/BaseUI.h"
#include "presentation/BaseUICtrl.h"
#include "support/DevServerProcess.h"

namespace BrixelTest {

// A bridge that records the parameter events and whose network flag the test sets.
class SessionChannel : public QuorelCore::BaseChannel {
  public:
    explicit SessionChannel(std::vector<std::string>& events) : m_events(events) {}
    void onEventParam(std::string_view key, std::string_view value) override {
        m_events.push_back(std::string(key) + ":" + std::string(value));
    }
    bool isNetworkAvailable() override { return netAvailable; }
    std::string network() override { return "wifi"; }

    bool netAvailable = true;

  private:
    std::vector<std::string>& m_events;
};

// The game launched as the app launches it, on a server address the test chooses: by default
// one where nothing listens (every connect fails at once), or the local game server. The bridge
// records parameter events in `events`. Frames run on the manual clock; the sockets are real.
class SessionFixture : public StartUpFixture {
  protected:
    SessionFixture() {
        const auto settings = DataDir() / "SessionSettings.json";
        std::ofstream(settings)
            << R"({"AESKey": "Bx7kQ2mZp9LwT4vR", "AESIVector": "Vn3cH8sR1yJd6FqA",
            "WebSocketUrls": ["wss://localhost:1", "wss://localhost:1", "wss://localhost:1"],
            "WebSocketCAFile": ")"
            << DevServerProcess::CAFile().string() << R"(", "Domain": "localhost"})";
        ProjectApp::Settings::Load(settings);
    }
    // The channel's I/O threads end before the process does, so nothing of theirs outlives it.
    ~SessionFixture() override {
        QuorelCore::WSNetMgr::Instance()->Dispose();
        QuorelCore::WSNetProxyMgr::Instance()->Dispose();
    }

    // Uses the local game server's address instead (call before Start).
    void UseServer() { ProjectApp::Settings::Load(server.WriteClientSettings()); }

    // Launches the game with the recording bridge and runs `seconds` of frames.
    void Start(double seconds = 1.0) {
        Launch();
        auto channel = std::make_shared<SessionChannel>(events);
        bridge = channel.get();
        QuorelCore::Channel::Init(channel);
        Run(seconds);
    }

    // The login model holds the start-up fixture's reply, as after a login, so that login
    // messages can be dispatched by hand.
    static void HoldLoginReply() {
        Model<ProjectApp::LoginModel>("LoginModel")->loginData =
            QuorelCore::SerializeUtil::ToObject<
                std::shared_ptr<ProjectApp::Protocol::S2C_reg_login_data>>(LoginReplyJson);
    }

    template <class T>
    static T* Ctrl(std::string_view name) {
        return dynamic_cast<T*>(QuorelCore::ModuleMgr::Instance()->GetCtrl(name));
    }
    template <class T>
    static T* UICtrl(std::string_view name) {
        return QuorelCore::ModuleMgr::Instance()->GetUICtrl<T>(name);
    }
    template <class T>
    static T* Model(std::string_view name) {
        return dynamic_cast<T*>(QuorelCore::ModuleMgr::Instance()->GetModel(name));
    }

    // Frames of `step` seconds (the device clock moving with them) until `done` holds, at most
    // `gameSeconds` of game time and `wall` of real time; true when it held.
    template <class Condition>
    bool RunUntil(Condition done, double gameSeconds = 60, double step = 1.0 / 60,
                  std::chrono::milliseconds wall = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + wall;
        for (double run = 0; !done(); run += step) {
            if (run > gameSeconds || std::chrono::steady_clock::now() > end) {
                return false;
            }
            Run(step);
            if (server.Running()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        return true;
    }

    // How many of the local game server's output lines contain `text`.
    std::size_t ServerLines(const std::string& text) const {
        const std::vector<std::string> lines = server.Lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // How many captured log lines begin with `head`.
    std::size_t CountHead(const std::string& head) {
        std::size_t count = 0;
        for (const std::string& text : Log().Texts()) {
            count += text.rfind(head, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    static bool IsOpen(const QuorelCore::BaseUICtrl* ctrl) {
        return ctrl != nullptr && ctrl->HeldUI() != nullptr && !ctrl->HeldUI()->isClose;
    }

    DevServerProcess server;
    std::vector<std::string> events;
    SessionChannel* bridge = nullptr;
};

}  // namespace BrixelTest
