#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EngineSingletonFixture.h"
#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/module/ModuleMgr.h"
#include "core/startup/WSNetMgrRegister.h"
#include "core/timer/TimerMgr.h"
#include "data/state/PreferencesMgr.h"
#include "engine/scene/SceneObject.h"
#include "net/WSNetMgr.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"

namespace BrixelTest {

// One request as it would have gone out: its type and its JSON tree.
struct SentRecord {
    std::string type;
    QuorelCore::Json json;
};

// The framework roots, the timer components, the login and info models, and
// a recorder in place of the live socket. The player starts logged in; a test
// refuses sends by logging out (the send gate refuses) or with refuseNext
// (the socket refuses). Every request the socket is offered is recorded in
// `offered`, every accepted one in `sent`.
class PlayerFixture : public EngineSingletonFixture {
  protected:
    PlayerFixture() {
        // The frame rate the application sets before the managers start.
        QuorelCore::AppConst::FrameRateTimestep = 1.0f / 45.0f;
        QuorelCore::TimerMgr::Instance()->Init();
        auto login = std::make_unique<ProjectApp::LoginModel>();
        loginModel = login.get();
        auto info = std::make_unique<ProjectApp::InfoModel>();
        infoModel = info.get();
        QuorelCore::ModuleMgr::Instance()->AddModel("LoginModel", std::move(login));
        QuorelCore::ModuleMgr::Instance()->AddModel("InfoModel", std::move(info));
        loginModel->loginData = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
        // Only registered requests go out.
        ProjectApp::WSNetMgrRegister::AutoRegisterProtoType();
        QuorelCore::WSNetMgr::Instance()->SetSender(
            [this](std::string_view type, const std::string& rawJson) {
                SentRecord record{std::string(type), QuorelCore::SerializeUtil::Parse(rawJson)};
                offered.push_back(record);
                if (refuseNext > 0) {
                    --refuseNext;
                    return false;
                }
                sent.push_back(std::move(record));
                return true;
            });
        SetLoggedIn(true);
    }

    static void SetLoggedIn(bool loggedIn) {
        QuorelCore::WSNetMgr::Instance()->isConnected = loggedIn;
        QuorelCore::AppGlobal::SetIsLoginSucceed(loggedIn);
    }

    // The preferences manager through Init and StartUp, with the document of
    // the login reply (none: the default document) taken.
    ProjectApp::PreferencesMgr* StartPreferences(
        std::shared_ptr<ProjectApp::Data::Preferences> document =
            std::make_shared<ProjectApp::Data::Preferences>()) {
        loginModel->loginData->preferences = std::move(document);
        ProjectApp::PreferencesMgr* prefs = ProjectApp::PreferencesMgr::Instance();
        prefs->Init();
        prefs->StartUp();
        prefs->InitPreferences();
        return prefs;
    }

    // The accepted requests of one type.
    std::vector<QuorelCore::Json> SentOf(const std::string& type) const {
        std::vector<QuorelCore::Json> found;
        for (const SentRecord& record : sent) {
            if (record.type == type) {
                found.push_back(record.json);
            }
        }
        return found;
    }

    ProjectApp::LoginModel* loginModel = nullptr;
    ProjectApp::InfoModel* infoModel = nullptr;
    std::vector<SentRecord> offered;
    std::vector<SentRecord> sent;
    int refuseNext = 0;
};

}  // namespace BrixelTest
