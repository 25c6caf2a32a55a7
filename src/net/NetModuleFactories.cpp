#include "net/NetModuleFactories.h"

#include "net/CountryListDialogUI.h"
#include "net/CountryListDialogUICtrl.h"
#include "net/GetVerifyCodeUI.h"
#include "net/GetVerifyCodeUICtrl.h"
#include "net/LoginUI.h"
#include "net/LoginUICtrl.h"
#include "net/NetTimerModel.h"
#include "net/NetworkErrorModel.h"
#include "net/UpdataUI.h"
#include "net/UpdataUICtrl.h"
#include "net/VerifyCodeUI.h"
#include "net/VerifyCodeUICtrl.h"

namespace ProjectApp {

std::unique_ptr<QuorelCore::BaseModel> MakeNetTimerModel() {
    return std::make_unique<NetTimerModel>();
}

std::unique_ptr<QuorelCore::BaseModel> MakeNetworkErrorModel() {
    return std::make_unique<NetworkErrorModel>();
}

std::unique_ptr<QuorelCore::BaseUI> MakeGetVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<GetVerifyCodeUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeCountryListDialogUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<CountryListDialogUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeVerifyCodeUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<VerifyCodeUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeLoginUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<LoginUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUI> MakeUpdataUI(QuorelCore::BaseUICtrl& uiCtrl) {
    return std::make_unique<UpdataUI>(uiCtrl);
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeGetVerifyCodeUICtrl() {
    return std::make_unique<GetVerifyCodeUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeCountryListDialogUICtrl() {
    return std::make_unique<CountryListDialogUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeVerifyCodeUICtrl() {
    return std::make_unique<VerifyCodeUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeLoginUICtrl() {
    return std::make_unique<LoginUICtrl>();
}

std::unique_ptr<QuorelCore::BaseUICtrl> MakeUpdataUICtrl() {
    return std::make_unique<UpdataUICtrl>();
}

}  // namespace ProjectApp
