#include "LobbyTestLogin.h"

#include <memory>

#include "core/app/AppConst.h"
#include "core/app/AppGlobal.h"
#include "core/bus/CtrlDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "util/json/SerializeUtil.h"

namespace {

constexpr const char* kLoginReply = R"({
  "basic": {"USD": 0, "credit": 1200, "SPEC_COIN": {"PP": 0.35}, "gifts_switch": true},
  "preferences": {"max_score": 2480},
  "game_data": null,
  "now": 1766800000,
  "login_days": 1,
  "invite_code": "LOBBY"
})";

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
    login->loginData = QuorelCore::SerializeUtil::ToObject<
        std::shared_ptr<ProjectApp::Protocol::S2C_reg_login_data>>(kLoginReply);
    if (login->loginData != nullptr && login->loginData->basic != nullptr) {
        info->basic() = *login->loginData->basic;
    }
    QuorelCore::CtrlDispatcher::Instance()->Dispatch(ProjectApp::CtrlMsg::Login_Succeed);
    return true;
}
