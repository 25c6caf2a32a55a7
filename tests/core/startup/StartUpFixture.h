#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/app/Settings.h"
#include "core/bus/AppDispatcher.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/launch/AppMain.h"
#include "core/launch/MainLauncher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/AppMsg.h"
#include "core/msg/CtrlMsg.h"
#include "engine/input/EventSystem.h"
#include "engine/storage/Resources.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/MainThreadQueue.h"
#include "native/Channel.h"
#include "net/WSNetMgr.h"
#include "net/session/LoginModel.h"
#include "support/EngineFixture.h"
#include "support/RecordingChannel.h"
#include "support/UnreachableSettings.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// The login reply the server sends, as far as the start-up reads it.
inline constexpr std::string_view LoginReplyJson = R"({
  "basic": {"USD": 12.5, "credit": 3400, "SPEC_COIN": {"PP": 1.25}, "gifts_switch": true},
  "preferences": {"exp": 777, "gameStartCount": 4, "loginGameTodayTimes": 2},
  "game_data": null,
  "now": 1766800000,
  "login_days": 9,
  "invite_code": "BRX42"
})";

// The game launched as the app launches it, from the engine's entry, on the built resources and
// the built-in settings with every server address unreachable (a test that wants a server names
// its own before Launch), with the start-up's messages recorded in order: every loading-bar
// caption and percent, and the chain's messages ("Ctrl:Game_Start" and the like).
class StartUpFixture : public EngineFixture {
  protected:
    StartUpFixture() {
        Engine::DeviceClock::SetFixed(1'766'800'000'000'000);
        Engine::Resources::SetRoot(BRIXEL_RESOURCES_DIR);
        ProjectApp::Settings::Reset();
        ProjectApp::Settings::SetDefaultPath(WriteUnreachableSettings(DataDir()));
        Engine::EventSystem::RegisterBuiltinTypes();
        ProjectApp::Main::AppMain::Register();
        Engine::Runtime::RegisterBeforeSceneLoad(&ProjectApp::Main::MainLauncher::SceneMain);
        Record();
    }
    // The buses outlive the test: its recorders leave with it, so that the next test in the same
    // process does not write into this one's freed lists.
    ~StartUpFixture() override {
        for (const auto& remove : removers_) {
            remove();
        }
        Engine::DeviceClock::UseReal();
    }

    // The engine's start; the start-up runs through the application's Enable into the scene.
    void Launch() {
        Runtime().Start(ProjectApp::Main::MainLauncher::MainScene);
        QuorelCore::Channel::Init(std::make_unique<RecordingChannel>(statistics));
    }

    // Frames at the app's pace, the device clock moving with them.
    void Run(double seconds) {
        Engine::DeviceClock::Advance(static_cast<int64_t>(seconds * 1'000'000));
        RunFor(seconds);
    }

    // Waits, in real time and without frames, until no connection attempt of the channel is under
    // way: its failure arrives from the network thread, and a test that sets the connection
    // state by hand must not have it overwritten by a late report. The bound is above the
    // channel's connect time-out.
    static void SettleChannel() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (QuorelCore::WSNetMgr::Instance()->isConnecting &&
               std::chrono::steady_clock::now() < end) {
            Engine::MainThreadQueue::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(QuorelCore::WSNetMgr::Instance()->isConnecting) << "the channel settled";
    }
    // For fixtures with no server: the channel counts as connected and the player as logged in,
    // once the channel's own failed attempt has settled (it would log the player out).
    static void KeepLoggedIn() {
        SettleChannel();
        QuorelCore::WSNetMgr::Instance()->isConnected = true;
        QuorelCore::AppGlobal::SetIsLoginSucceed(true);
    }

    // What the login would have stored, and its message.
    void GiveLoginReply() {
        auto* login = dynamic_cast<ProjectApp::LoginModel*>(
            QuorelCore::ModuleMgr::Instance()->GetModel("LoginModel"));
        ASSERT_NE(nullptr, login);
        login->loginData = QuorelCore::SerializeUtil::ToObject<
            std::shared_ptr<ProjectApp::Protocol::S2C_reg_login_data>>(LoginReplyJson);
        QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Login_Succeed);
    }

    std::vector<std::string> captions;
    std::vector<int32_t> percents;
    std::vector<std::string> steps;
    std::vector<std::string> statistics;
    // AppGlobal::IsGameStart as each of Game_StartBefore, Game_Start, Game_StartLater saw it.
    std::vector<bool> gameStartSeen;

  private:
    void Record() {
        using ProjectApp::CtrlMsg;
        using QuorelCore::AppMsg;
        QuorelCore::AppDispatcher* app = QuorelCore::AppDispatcher::Instance();
        Listen(app, AppMsg::UI_SetLoadingUIInfo, Hear([this](const std::any& payload) {
                   captions.push_back(std::any_cast<std::string>(payload));
               }));
        Listen(app, AppMsg::UI_SetLoadingUIProgress, Hear([this](const std::any& payload) {
                   percents.push_back(std::any_cast<int32_t>(payload));
               }));
        for (auto [id, name] : {std::pair{AppMsg::System_ConfigInitComplete, "ConfigInitComplete"},
                                {AppMsg::UI_LoadingUIProgressComplete, "LoadingComplete"}}) {
            Listen(app, id, Note(std::string("App:") + name));
        }
        QuorelCore::CtrlDispatcher* ctrl = QuorelCore::CtrlDispatcher::Instance();
        for (auto [id, name] : {std::pair{CtrlMsg::Login_Succeed, "Login_Succeed"},
                                {CtrlMsg::Preferences_InitComplete, "Preferences_InitComplete"},
                                {CtrlMsg::Game_StartReady, "Game_StartReady"}}) {
            Listen(ctrl, id, Note(std::string("Ctrl:") + name));
        }
        for (auto [id, name] : {std::pair{CtrlMsg::Game_StartBefore, "Game_StartBefore"},
                                {CtrlMsg::Game_Start, "Game_Start"},
                                {CtrlMsg::Game_StartLater, "Game_StartLater"}}) {
            Listen(ctrl, id, Hear([this, name](const std::any&) {
                       steps.push_back(std::string("Ctrl:") + name);
                       gameStartSeen.push_back(QuorelCore::AppGlobal::IsGameStart);
                   }));
        }
    }
    template <class Bus>
    void Listen(Bus* bus, uint32_t id, const QuorelCore::AppDispatcher::ListenerType& listener) {
        bus->AddListener(id, listener);
        // The bus is looked up again: it may have been made anew since.
        removers_.push_back([id, listener] { Bus::Instance()->RemoveListener(id, listener); });
    }
    template <class F>
    static QuorelCore::AppDispatcher::ListenerType Hear(F f) {
        return QuorelCore::AppDispatcher::ListenerType::FromFunction(std::move(f));
    }
    QuorelCore::AppDispatcher::ListenerType Note(std::string text) {
        return Hear([this, text](const std::any&) { steps.push_back(text); });
    }

    std::vector<std::function<void()>> removers_;
};

}  // namespace BrixelTest
