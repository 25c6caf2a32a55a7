#include "core/app/AppFacade.h"

#include "core/app/Settings.h"

namespace ProjectApp {

std::string AppFacade::AESKey() {
    return Settings::Current().AESKey;
}

std::string AppFacade::AESIVector() {
    return Settings::Current().AESIVector;
}

std::vector<std::string> AppFacade::WebSocketUrls() {
    return Settings::Current().WebSocketUrls;
}

std::string AppFacade::Domain() {
    return Settings::Current().Domain;
}

std::string AppFacade::CrashReportAppIDForAndroid() {
    return Settings::Current().CrashReportAppIDForAndroid;
}

std::string AppFacade::CrashReportAppIDForiOS() {
    return Settings::Current().CrashReportAppIDForiOS;
}

}  // namespace ProjectApp
