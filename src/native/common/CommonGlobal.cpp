#include "native/common/CommonGlobal.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/module/ModuleMgr.h"
#include "core/prefs/PrefsKeys.h"
#include "core/prefs/PrefsUtil.h"
#include "core/time/DateTimeMgr.h"
#include "data/state/PreferencesMgr.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"
#include "presentation/media/VibrationHelper.h"

namespace ProjectApp {

void CommonGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    QuorelCore::ModuleMgr* modules = QuorelCore::ModuleMgr::Instance();
    infoModel = dynamic_cast<InfoModel*>(modules->GetModel("InfoModel"));
    loginModel = dynamic_cast<LoginModel*>(modules->GetModel("LoginModel"));
    QuorelCore::VibrationHelper::SetIsOpenVibration(
        QuorelCore::PrefsUtil::ReadBool(QuorelCore::PrefsKeys::Common_isOpenVibration,
                                        QuorelCore::VibrationHelper::IsOpenVibration()));
    isInit = true;
}

Protocol::S2C_info_data& CommonGlobal::InfoData() const {
    if (infoModel == nullptr || !infoModel->infoData) {
        throw std::logic_error("CommonGlobal.InfoData read without user info");
    }
    return *infoModel->infoData;
}

Protocol::Personal* CommonGlobal::UserPersonal() const {
    return InfoData().personal.get();
}

Protocol::S2C_reg_login_data* CommonGlobal::LoginData() const {
    return loginModel != nullptr ? loginModel->loginData.get() : nullptr;
}

Protocol::Conf* CommonGlobal::ConfData() const {
    const Protocol::S2C_reg_login_data* login = LoginData();
    return login != nullptr ? login->conf.get() : nullptr;
}

const Protocol::S2C_reg_login_data& CommonGlobal::RequireLogin(const char* member) const {
    const Protocol::S2C_reg_login_data* login = LoginData();
    if (login == nullptr) {
        throw std::logic_error(std::string("CommonGlobal.") + member + " read before a login");
    }
    return *login;
}

bool CommonGlobal::CanShowOffline() const {
    if (preferencesMgr == nullptr || preferencesMgr->offline_timestamp() <= 0) {
        return false;
    }
    return QuorelCore::DateTimeMgr::Instance()->GetServerCurrTimestamp() -
               preferencesMgr->offline_timestamp() >
           OfflineShowSeconds;
}

bool CommonGlobal::IsVip() const {
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->basic) {
        return false;
    }
    const auto& items = infoModel->infoData->basic->IAP_items;
    return items &&
           std::any_of(items->begin(), items->end(),
                       [](const QuorelCore::Data::IAPItem& item) { return item.id == "vip"; });
}

bool CommonGlobal::GiftSwitch() const {
    if (infoModel == nullptr || !infoModel->infoData || !infoModel->infoData->basic) {
        return false;
    }
    return infoModel->infoData->basic->gifts_switch;
}

}  // namespace ProjectApp
