#include "money/model/MmGlobalCtrl.h"

#include "core/module/ModuleMgr.h"
#include "net/protocol/S2C_info.h"
#include "net/protocol/S2C_reg_login_data.h"
#include "net/session/InfoModel.h"
#include "net/session/LoginModel.h"

namespace ProjectApp {

namespace {

template <class M>
const M* Model(std::string_view name) {
    QuorelCore::ModuleMgr* registry = QuorelCore::ModuleMgr::Instance();
    return registry != nullptr ? dynamic_cast<const M*>(registry->GetModel(name)) : nullptr;
}

}  // namespace

void MmGlobalCtrl::OnDispose() {
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

const Protocol::Basic* MmGlobalCtrl::basic() const {
    const InfoModel* info = Model<InfoModel>("InfoModel");
    if (info == nullptr || info->infoData == nullptr) {
        return nullptr;
    }
    return info->infoData->basic.get();
}

std::string MmGlobalCtrl::inviteCode() const {
    const LoginModel* login = Model<LoginModel>("LoginModel");
    if (login == nullptr || login->loginData == nullptr) {
        return {};
    }
    return login->loginData->invite_code.value_or("");
}

}  // namespace ProjectApp
