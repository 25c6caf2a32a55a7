#include "core/app/AppRedirection.h"

#include "core/app/AppConst.h"

namespace ProjectApp {
namespace {

// The version of the client configuration built into this build.
constexpr const char* kConfigInternalVersion = "20210531173544";

}  // namespace

void AppRedirection::RedirectionStaticField() {
    AppConst_Redirection();
}

void AppRedirection::AppConst_Redirection() {
    QuorelCore::AppConst::ConfigInternalVersion = kConfigInternalVersion;
}

}  // namespace ProjectApp
