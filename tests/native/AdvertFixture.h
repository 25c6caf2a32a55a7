#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/AppGlobal.h"
#include "core/module/ModuleMgr.h"
#include "core/timer/TimerMgr.h"
#include "data/player/Preferences.h"
#include "data/state/PreferencesMgr.h"
#include "host/AndroidHost.h"
#include "native/AndroidChannel.h"
#include "native/BridgeFixture.h"
#include "native/ChannelMgr.h"
#include "native/IntersitalCD.h"
#include "net/session/LoginModel.h"
#include "puzzle/board/PropLimitCtrl.h"

namespace BrixelTest {

// The advert facade over the simulated host through the Android bridge, as the game starts it:
// the shared timers, a preferences document, the login model, the prop limits (game started) and
// the facade's listeners. Answers of the host arrive on the next frame.
class AdvertFixture : public BridgeFixture {
  protected:
    AdvertFixture() {
        Host::AndroidHost::Reset();
        QuorelCore::Channel::Init(std::make_shared<QuorelCore::AndroidChannel>());
        QuorelCore::TimerMgr::Instance()->Init();
        ProjectApp::PreferencesMgr::Instance()->UsePreferences(
            std::make_shared<ProjectApp::Data::Preferences>());
        QuorelCore::AppGlobal::IsGameStart = true;
        QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
        auto login = std::make_unique<ProjectApp::LoginModel>();
        loginModel = login.get();
        modules->AddModel("LoginModel", std::move(login));
        modules->AddCtrl("PropLimitCtrl", std::make_unique<ProjectApp::PropLimitCtrl>());
        modules->Init();
        modules->StartUpAllModule();
        ProjectApp::ChannelMgr* mgr = ProjectApp::ChannelMgr::Instance();
        mgr->Init();
        mgr->StartUp();
        Host::AndroidHost::ClearCalls();
    }
    ~AdvertFixture() override {
        ProjectApp::ChannelMgr::Instance()->Dispose();
        QuorelCore::AppGlobal::IsGameStart = false;
    }

    static ProjectApp::ChannelMgr& Ads() { return *ProjectApp::ChannelMgr::Instance(); }
    static ProjectApp::PreferencesMgr& PrefsMgr() {
        return *ProjectApp::PreferencesMgr::Instance();
    }
    static Host::HostScript& Script() { return Host::AndroidHost::Script(); }

    // A callback that records each flag it is given.
    ProjectApp::ChannelMgr::VideoCallback Recorder(std::vector<bool>& answers) {
        return [&answers](bool flag) { answers.push_back(flag); };
    }
    // Asks for a rewarded video and lets the host's answers arrive.
    std::vector<bool> WatchVideo(const std::optional<std::string>& tag = std::nullopt) {
        std::vector<bool> answers;
        Ads().ShowMMVideoAd(Recorder(answers), tag);
        RunFrames(2);
        return answers;
    }

    // The first text argument of each call of a "vanto_" method, oldest first.
    static std::vector<std::string> ArgsOf(std::string_view nativeName) {
        std::vector<std::string> texts;
        for (const Host::HostCall& call :
             Host::AndroidHost::CallsOf("vanto_" + std::string(nativeName))) {
            const std::string* text =
                call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
            texts.push_back(text != nullptr ? *text : std::string("<none>"));
        }
        return texts;
    }
    static std::size_t CountOf(std::string_view nativeName) {
        return Host::AndroidHost::CallsOf("vanto_" + std::string(nativeName)).size();
    }

    ProjectApp::LoginModel* loginModel = nullptr;
};

}  // namespace BrixelTest
