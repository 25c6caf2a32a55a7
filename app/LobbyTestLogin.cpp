#include "LobbyTestLogin.h"

#include <memory>
#include <utility>

#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "data/player/Preferences.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"

namespace {

// The reply the scene logs in with, built in place: decoding the whole login reply from text
// would compile its decoder into this unit a second time.
std::shared_ptr<ProjectApp::Protocol::S2C_reg_login_data> LobbyLoginReply() {
    auto reply = std::make_shared<ProjectApp::Protocol::S2C_reg_login_data>();
    auto basic = std::make_shared<ProjectApp::Protocol::Basic>();
    basic->USD = 0;
    basic->credit = 1200;
    basic->SPEC_COIN = std::make_shared<ProjectApp::Protocol::SPEC_COIN_Basic>();
    basic->SPEC_COIN->PP = 0.35f;
    basic->gifts_switch = true;
    reply->basic = std::move(basic);
    reply->preferences = std::make_shared<ProjectApp::Data::Preferences>();
    reply->preferences->max_score = 2480;
    reply->now = 1766800000;
    reply->login_days = 1;
    reply->invite_code = "LOBBY";
    return reply;
}

}  // namespace

bool LobbyTestLogin::Give() {
    QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance();
    auto* login = registry != nullptr
                      ? dynamic_cast<ProjectApp::LoginModel*>(registry->GetModel("LoginModel"))
                      : nullptr;
    auto* info = registry != nullptr
                     ? dynamic_cast<ProjectApp::InfoModel*>(registry->GetModel("InfoModel"))
                     : nullptr;
    if (login == nullptr || info == nullptr) {
        return false;
    }
    // Without a server the built-in configuration stands in for the downloaded one, and the
    // connection the scene never has is no news to show the player over the screens it draws.
    QuorelCore::AppConst::IsConfigRollback = true;
    QuorelCore::AppGlobal::IsShowDisconnectionTips = false;
    login->loginData = LobbyLoginReply();
    info->basic() = *login->loginData->basic;
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Login_Succeed);
    return true;
}
