#include "activities/wakeup/InvitedWakeUpGlobal.h"

#include "core/module/ModuleMgr.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"

namespace ProjectApp {

void InvitedWakeUpGlobal::Init() {
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    infoModel = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
}

bool InvitedWakeUpGlobal::Invited() const {
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->personal) {
        return false;
    }
    return infoModel->infoData->personal->invited == 1;
}

std::string InvitedWakeUpGlobal::InvitedCode() const {
    if (loginModel == nullptr || !loginModel->loginData) {
        return {};
    }
    return loginModel->loginData->invite_code.value_or("");
}

}  // namespace ProjectApp
