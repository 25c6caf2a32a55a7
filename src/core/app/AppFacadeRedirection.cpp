#include "core/app/AppFacadeRedirection.h"

#include "core/app/AppConst.h"
#include "core/app/AppFacade.h"
#include "core/app/AppFacade_Frame.h"
#include "util/codec/EncryptConst.h"

namespace ProjectApp {

using QuorelCore::AppFacade_Frame;

void AppFacadeRedirection::RedirectionStaticField() {
    AppFacade_Redirection();
    AppConst_Redirection();
    EncryptConst_Redirection();
}

void AppFacadeRedirection::AppFacade_Redirection() {
    AppFacade_Frame::AppName = AppFacade::AppName;
    AppFacade_Frame::PackageName = AppFacade::PackageName;
    AppFacade_Frame::AESKey = AppFacade::AESKey();
    AppFacade_Frame::AESIVector = AppFacade::AESIVector();
    AppFacade_Frame::WebSocketUrls = AppFacade::WebSocketUrls();
    AppFacade_Frame::WebSocketPort = AppFacade::WebSocketPort;
    AppFacade_Frame::WebSocketTestPort = AppFacade::WebSocketTestPort;
    AppFacade_Frame::Domain = AppFacade::Domain();
    AppFacade_Frame::SDKApiPrefix = AppFacade::SDKApiPrefix;
    AppFacade_Frame::CrashReportAppIDForAndroid = AppFacade::CrashReportAppIDForAndroid();
    AppFacade_Frame::CrashReportAppIDForiOS = AppFacade::CrashReportAppIDForiOS();
    AppFacade_Frame::IsWeakNetwork = AppFacade::IsWeakNetwork;
    AppFacade_Frame::IsOfflineGame = AppFacade::IsOfflineGame;
    AppFacade_Frame::CustomSDK = AppFacade::CustomSDK;
    AppFacade_Frame::IsUsePellixAndroid = AppFacade::IsUsePellixAndroid;
    AppFacade_Frame::InitFunc = &AppFacade::InitFunc;
    AppFacade_Frame::StartUpFunc = &AppFacade::StartUpFunc;
    AppFacade_Frame::GameStartFunc = &AppFacade::GameStartFunc;
}

void AppFacadeRedirection::AppConst_Redirection() {
    QuorelCore::AppConst::PackageName = AppFacade_Frame::PackageName;
}

void AppFacadeRedirection::EncryptConst_Redirection() {
    QuorelCore::EncryptConst::SetAES_Key(AppFacade_Frame::AESKey);
    QuorelCore::EncryptConst::SetAES_IVector(AppFacade_Frame::AESIVector);
}

}  // namespace ProjectApp
