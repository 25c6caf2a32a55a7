/*
 * Copies the version of the built-in configuration data into the framework's AppConst by way of a
 * single redirection step.
 */
#include "core/application/AppRedirection.h"

#include "core/app/AppConst.h"
#include "data/config/ConfigVOVersion.h"

namespace ProjectApp {

void AppRedirection::RedirectionStaticField() {
    AppConst_Redirection();
}

void AppRedirection::AppConst_Redirection() {
    QuorelCore::AppConst::ConfigInternalVersion = Data::ConfigVOVersion::InternalVersion;
}

}  // namespace ProjectApp
